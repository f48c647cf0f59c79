/*
 * Passes scene calls on to the current SceneLoader, which queues the changes, and asks the current
 * World what is loaded. Load and LoadAsync differ only in the frames they wait, 0 and 1. Unload
 * uses the same queue, so it keeps its place among the loads.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace gm {
namespace {

SceneLoader::Change ChangeFor(LoadMode mode) {
    return mode == LoadMode::Single ? SceneLoader::Change::LoadSingle : SceneLoader::Change::LoadAdditive;
}

} // namespace

Wait SceneLoad::Finished() const {
    // The condition holds its own share of the flag, so the wait stays good after a temporary
    // ticket is gone.
    return Until([done = _done] { return *done; });
}

void Scenes::Register(std::string name, Builder build) {
    // A second registration replaces the first, even for a load already queued, because the
    // builder is looked up when the load is carried out.
    SceneLoader::Current().Builders.insert_or_assign(std::move(name), std::move(build));
}

bool Scenes::CanLoad(std::string_view name) {
    return SceneLoader::Current().Builders.contains(name);
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted and not in the order of registration.
    for (const auto& [name, unused] : SceneLoader::Current().Builders)
        names.push_back(name);
    return names;
}

SceneLoad Scenes::Load(std::string_view name, LoadMode mode) {
    return SceneLoader::Current().Request(name, ChangeFor(mode), 0);
}

SceneLoad Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return SceneLoader::Current().Request(name, ChangeFor(mode), 1);
}

SceneLoad Scenes::Unload(std::string_view name) {
    return SceneLoader::Current().Request(name, SceneLoader::Change::Unload, 0);
}

bool Scenes::IsLoaded(std::string_view name) {
    return World::Current().FindScene(name) != nullptr;
}

const std::string& Scenes::ActiveName() {
    // With no scene loaded this makes a nameless one, so the reference is valid and the name
    // empty.
    return World::Current().ActiveSceneRoot().Name();
}

Event<const std::string&>& Scenes::Loaded() {
    return SceneLoader::Current().Loaded;
}

Event<>& Scenes::Cleared() {
    return SceneLoader::Current().Cleared;
}

Event<>& Scenes::Settled() {
    return SceneLoader::Current().Settled;
}

} // namespace gm

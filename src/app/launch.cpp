#include "app/launch.h"

#include "content/content.h"
#include "engine/scene/scenes.h"

namespace gm {
namespace {

constexpr const char* kFirstScene = "Start";

void RequireScene(const std::string& name) {
    if (Scenes::CanLoad(name))
        return;
    std::string known;
    for (const std::string& other : Scenes::Names())
        known += " " + other;
    throw StartupError(fmt::format("there is no scene \"{}\": choose one of{}", name, known));
}

} // namespace

void InstallGame() {
    RegisterContent();
}

void LaunchGame(const LaunchTarget& target) {
    if (!target.Level.empty()) {
        RequireScene(target.Level);
        Unbuilt("LaunchGame: a level");
        return;
    }
    const std::string scene = target.Scene.empty() ? kFirstScene : target.Scene;
    RequireScene(scene);
    Scenes::Load(scene);
}

} // namespace gm

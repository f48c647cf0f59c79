/*
 * Hands components to the visitor in three passes: scenes built dormant, templates instantiated
 * dormant, then the running game. The first two take down what they build as they go. The running
 * pass comes last and leads from the game's start through the map, the garage and the launch pad
 * into a level, visiting the whole world at each stop.
 */
#include "lab/validate/placed.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "gameplay/game/game.h"
#include "gameplay/game/pre_splash_controller.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/level/level_controller.h"

namespace gm::lab {
namespace {

constexpr float kLongestLevelStart = 30; // seconds, from the load to play, through the level's first film

void VisitAll(const Node& root, const ComponentVisit& visit) {
    // Components that are switched off count as placed, so they are asked for too; a null entry is
    // skipped.
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Include::Inactive)) {
        if (component)
            visit(*component);
    }
}

void VisitWorld(const ComponentVisit& visit) {
    for (const Ref<Node>& root : World::Current().Roots())
        VisitAll(*root, visit);
}

void VisitScenes(const ComponentVisit& visit) {
    World& world = World::Current();
    for (const auto& [name, build] : SceneLoader::Current().Builders) {
        Node& root = world.AddDormantScene("dormant " + name);
        build(root);
        VisitAll(root, visit);
        world.RemoveScene(root.Name());
    }
}

void VisitTemplates(const ComponentVisit& visit) {
    World& world = World::Current();
    Node& shelf = world.AddDormantScene("dormant templates");
    for (const std::string& path : Templates::Paths()) {
        Node& made = Templates::Load(path).Instantiate(shelf);
        VisitAll(made, visit);
        // Destroyed at once, so the shelf holds one template at a time while the paths are worked
        // through.
        made.DestroyNow();
    }
    world.RemoveScene(shelf.Name());
}

// The game started as a player starts it, past the consent form, to wherever it goes first.
void Start(Session& session) {
    Preferences::SetInt(PreSplash_Controller::kConsentAnswered, 1);
    Scenes::Load(kFirstScene);
    const auto isPast = [] {
        const std::string& scene = Scenes::ActiveName();
        return scene != kFirstScene && scene != kSplashScene && scene != kPreloaderScene;
    };
    // When the time runs out the error is logged and the tour goes on, so the scenes after the
    // start are still visited.
    if (!session.RunUntil(isPast, kLongestLevelStart))
        Log::Error("the game never got past its start, so what it makes as it starts went uncounted");
    session.RunSeconds(2);
}

void VisitRunning(Session& session, const ComponentVisit& visit) {
    Start(session);
    VisitWorld(visit);
    // Each scene plays for 2 seconds before its visit, so that what its code adds in that time is
    // found as well.
    for (const Game::Scenes scene : {Game::Scenes::Map, Game::Scenes::Garage, Game::Scenes::launchPad_v1}) {
        Game::LoadScene(scene);
        session.RunSeconds(2);
        VisitWorld(visit);
    }
    Game::LoadLevel(1, 1);
    if (!session.RunUntil([] { return *Level_Controller::IsGamePlay; }, kLongestLevelStart))
        Log::Error("level 1_1 never began, so what it adds as play begins went uncounted");
    session.RunSeconds(3); // the first enemies come
    VisitWorld(visit);
}

} // namespace

void ForEachPlaced(Session& session, const ComponentVisit& visit) {
    VisitScenes(visit);
    VisitTemplates(visit);
    VisitRunning(session, visit);
}

} // namespace gm::lab

/*
 * Sets up the game's content in one call: physics rules and the sound bank first, then the
 * Register functions of the families, from icons and cars to scenes and panels. At the end it
 * hooks a mesh clean-up to two scene events, which goes on working after the call has returned.
 */
#include "content/content.h"
#include "engine/app/engine.h"

#include "content/cinematics/cinematic_scenes.h"
#include "content/cinematics/tutorial_level.h"
#include "content/kit/model/model.h"
#include "content/kit/ui/shapes.h"
#include "content/levels/level_builder.h"
#include "content/models/cars/car_model.h"
#include "content/models/items/item_icons.h"
#include "content/models/portraits.h"
#include "content/panels/debug/debug_panels.h"
#include "content/panels/hud/hud_scene.h"
#include "content/panels/services/service_panels.h"
#include "content/panels/shop/shop_panels.h"
#include "content/panels/tutorial/tutorial_hud.h"
#include "content/scenes/garage/garage_scene.h"
#include "content/scenes/garage/launch_pad_scene.h"
#include "content/scenes/garage/test_room_scene.h"
#include "content/scenes/level/level_system.h"
#include "content/scenes/lobby/lobby_scene.h"
#include "content/scenes/map/map_scene.h"
#include "content/scenes/proving_ground.h"
#include "content/scenes/start/start_scenes.h"
#include "content/scenes/window_test.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/cars/civil_cars.h"
#include "content/templates/cars/enemy_cars.h"
#include "content/templates/cars/player_cars.h"
#include "content/templates/equipment/mounted_item.h"
#include "content/templates/pooled_effects.h"
#include "content/templates/weapons/drones/drone_dressing.h"
#include "content/templates/weapons/traps/trap_dressing.h"
#include "content/templates/weapons/weapons.h"
#include "engine/scene/scenes.h"
#include "engine/sound/sound.h"
#include "gameplay/game/layers.h"

namespace gm {

// Meant to run once, before the first scene is built: a second call would hook the clean-up to the
// scene events again. A new family of content gets its own Register function and a line here.
void RegisterContent() {
    ApplyPhysicsRules();

    // One line for each family of content.
    Sound::SetBank(GameSounds());
    models::items::RegisterIcons();
    models::RegisterPortraits();
    models::RegisterCarIcons();
    RegisterStartScenes();
    ui::RegisterShapes();
    RegisterPooledEffects();
    RegisterPlayerCars();
    RegisterEnemyCars();
    RegisterCivilCars();
    RegisterGadgets();
    RegisterRams();
    RegisterDrones();
    RegisterTraps();
    RegisterGuns();
    RegisterBullets();
    RegisterBombs();
    RegisterLevelSystem();
    proving_ground::RegisterScene();
    RegisterHudScene();
    RegisterGarageScenes();
    RegisterTestRoomScene();
    RegisterLaunchPadScenes();
    RegisterWindowTest();
    levels::RegisterLevelScenes();
    RegisterCinematics();
    RegisterTutorialHud();
    // Adds the object kind "tutorial_script", which has to be known before the first level is
    // built from its file.
    RegisterTutorialLevel();
    RegisterServicePanels();
    RegisterShopPanels();
    RegisterDebugPanels();
    RegisterLobbyScene();
    RegisterMapScene();
    sounds::RegisterRadio();
    // A long session would otherwise keep every model it ever showed. The scenes a load replaces let go of theirs
    // before it builds, or the loading screen's car would stand beside the map's planet in the making.
    const auto letGo = [] {
        if (Engine::Current().Options().SparesMemoryBetweenScenes)
            models::Model::LetGoOfUnusedMeshes();
    };
    // The same clean-up runs at both moments, once the old scenes are cleared and again when the
    // load has settled. Dropping the first would let old and new models take up memory together
    // during a load.
    Scenes::Cleared().Add(letGo);
    Scenes::Settled().Add(letGo);
}

} // namespace gm

// What the tutorial and the films count on, which would otherwise break far from the cause.

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/cinematics/cinematic_for_cinema.h"
#include "gameplay/cinematics/cinematic_state_behaviour.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"
#include "gameplay/tutorial/hud_tutorial.h"
#include "gameplay/tutorial/tutorial_garage.h"
#include "gameplay/tutorial/tutorial_start_level.h"
#include "gameplay/tutorial/tutorial_step_records.h"
#include "lab/validate/level_files.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

// Each replay ends by itself: its film's last state signals the end.
void CheckReplays(Session& session) {
    for (const CinemaConfig::Cinematic& film : CinemaConfig::instance().cinematics) {
        // A scene that cannot be loaded is reported and passed over, so the films after it are
        // still checked.
        if (!Require(Scenes::CanLoad(film.sceneName), "there is no replay scene \"{}\"", film.sceneName))
            continue;
        Scenes::Load(film.sceneName);
        // A frame runs before the film is looked up, so that the loaded scene's objects have had a
        // chance to start.
        session.RunFrames();
        const Ref<CinematicForCinema> cinematic = CinematicForCinema::IfAny();
        Require(cinematic && cinematic->animator && cinematic->animator->GetBehaviour<CinematicStateBehaviour>(),
                "the replay \"{}\" needs a CinematicForCinema whose last state ends it", film.sceneName);
    }
}

// The first level's script has its six enemies, both kinds of pickup, its cameras and its car point.
void CheckFirstLevel(Session& session) {
    Scenes::Load("0_0");
    session.RunFrames();
    // A script that is switched off in the scene still counts as found.
    const Ref<Tutorial_StartLevel> script = FindComponent<Tutorial_StartLevel>(Include::Inactive);
    if (!Require(bool(script), "0_0 needs a tutorial_script"))
        return;
    const Tutorial_StartLevel& s = *script;
    const bool hasPairs = s.Enemy1_1 && s.Enemy1_2 && s.Enemy2_1 && s.Enemy2_2 && s.Enemy3_1 && s.Enemy3_2;
    Require(hasPairs, "0_0's script needs six enemies listed under it, two for each lesson");
    Require(!s.Bonuses_Turbo.empty() && !s.Bonuses_Bombs.empty(), "0_0's script needs turbo and bomb pickups");
    Require(s.Cinematic_Animator && s.CameraStartCinematic_Obj && s.Camera1_Obj && s.CameraFin_Obj &&
                s.CarPoint_Transform && s.tutorialCameraAnimProjector,
            "0_0's script needs its films, cameras, car point and projector");
}

// A film that frees a car needs the car that the boss of its level keeps.
void CheckImprisonedCars(Session&) {
    // Reads the level files, not the scenes, so no level is loaded for this.
    for (const LevelOnFile& level : ReadLevels()) {
        const bool frees = std::ranges::any_of(level.File.Objects, [](const Json* object) {
            // An object without a kind is passed over rather than read through null.
            const Json* kind = object->Find("kind");
            return kind && kind->Text == "imprisoned_car";
        });
        if (!frees)
            continue;
        // A level's name is its pack and number joined by an underscore: "1_3" splits at index 1
        // into pack 1 and number 3, and "12_4" into 12 and 4. Both halves must begin with a
        // number, as std::stoi throws otherwise.
        const auto dash = level.Name.find('_');
        const int pack = std::stoi(level.Name.substr(0, dash)), number = std::stoi(level.Name.substr(dash + 1));
        Require(CarsData::Instance().GetCarUnlockedByKillBoss(pack, number) != nullptr,
                "{} frees a car, but no ByMap car is bound to it", level.Name);
    }
}

// The panel is built live and runs a frame before its fields are read, so a reference that it
// fills in as it starts counts as present.
void CheckOverlay(Session& session) {
    Node& root = Templates::Load("tutorial_HUD").Instantiate();
    session.RunFrames();
    const Ref<HUD_Tutorial> overlay = root.GetInChildren<HUD_Tutorial>(Include::Inactive);
    // One message covers them all: a single missing part makes the whole fail.
    const bool isWhole = overlay && overlay->StartGizmo_Animator && overlay->ControllsButs_Animator &&
                         overlay->ChengControlls_Animator && overlay->ChengControlls_Panel1 &&
                         overlay->ChengControlls_Panel2 && overlay->ChengControlls_Panel3;
    Require(isWhole, "\"tutorial_HUD\" needs its three hint groups and the three scheme panels");
    Require(bool(root.GetInChildren<HUD_SkipTutorialPanel>(Include::Inactive)),
            "\"tutorial_HUD\" needs the skip panel");
    root.Destroy();
}

// Every hint that a step names exists, and no step is where the other scene shows it, or past the tutorial's end.
void CheckStepRecords(Session&) {
    // The limit is exclusive: were it 20, a step 19 would pass and a step 20 fail.
    const int last = GameConstants::instance().TutorialStateMax;
    // Generic over the list, since it serves the map's, the garage's and the cards' steps. An
    // empty PanelName means a step without a hint, which needs no template.
    const auto hints = [](const auto& states, std::string_view scene) {
        for (const auto& state : states) {
            Require(state.PanelName.empty() || bool(Templates::Load(state.PanelName)),
                    "the {} tutorial's step {} names no hint \"{}\"", scene, state.StateID, state.PanelName);
        }
    };
    const auto map = MapTutorialSteps();
    const auto garage = GarageTutorialSteps();
    hints(map, "map");
    hints(garage, "garage");
    // The cards' steps are checked for their hints alone, not against the tutorial's last state.
    hints(CardsTutorialSteps(), "cards");
    Require(!FindStep(map, 13) && !FindStep(garage, 1), "map step 13 and garage step 1 belong to the other scene");
    for (const auto& state : map)
        Require(state.StateID < last, "map step {} is past the tutorial's end", state.StateID);
    for (const auto& state : garage)
        Require(state.StateID < last, "garage step {} is past the tutorial's end", state.StateID);
}

// In the garage every step waits for something that the player can do, or the tutorial stops there for good.
void CheckGarageSteps(Session& session) {
    Scenes::Load(Game::GetSceneName(Game::Scenes::Garage));
    session.RunFrames(2);
    // Unlike the search in CheckFirstLevel, this one does not ask for inactive components.
    const Ref<Tutorial_Garage> tutorial = FindComponent<Tutorial_Garage>();
    if (!Require(bool(tutorial), "the garage scene has no Tutorial_Garage"))
        return;
    for (const Tutorial_Garage::State& state : tutorial->States) {
        // One of the three is enough; a step that has none would leave the tutorial with nothing
        // to move it on.
        Require(state.ButToNext || state.Next_onGiftBoxEnd || state.EquipmentPress,
                "the garage's tutorial step {} waits for no button, reward or equipment press", state.StateID);
    }
}

// Nothing here refers to these constants by name: constructing them is what ties a rule's name to
// its check.
const Registered<Rule> kSteps("tutorial/steps", {CheckStepRecords});
const Registered<Rule> kGarageSteps("tutorial/garage-steps", {CheckGarageSteps});
const Registered<Rule> kReplays("tutorial/replays", {CheckReplays});
const Registered<Rule> kFirstLevel("tutorial/first-level", {CheckFirstLevel});
const Registered<Rule> kImprisoned("tutorial/imprisoned-cars", {CheckImprisonedCars});
const Registered<Rule> kOverlay("tutorial/overlay", {CheckOverlay});

} // namespace
} // namespace gm::lab

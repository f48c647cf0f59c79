// Rules on the planet map's scene: what the map's code counts on finding there, far from where it would break.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/block_levels.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/briefing/map_ui_brieffing_locked_panel.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/panels/map_ui_contet_unlocked.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/map/settings/map_ui_settings_controlls.h"
#include "gameplay/map/settings/map_ui_settings_quality.h"
#include "gameplay/map/settings/switch_states.h"
#include "gameplay/tutorial/map_cinema_marker.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Place = LevelsConfig::PackAndLevel;

constexpr int kControlPages = 3;
// The number is taken from the briefing's own class, so CheckPanels measures the scene against the
// same value that class declares.
constexpr int kFixedBriefingChildren = Map_UI_Brieffing::kFixedChildren;

// The map as a player past the first start finds it.
Map_Controller& BuildMap(Session& session) {
    // The game is set up before the map loads, and one frame runs before the controller is read.
    // The callers drop the returned reference and fetch the controller again through Instance().
    Splash_Controller::InitGame();
    Scenes::Load(Game::GetSceneName(Game::Scenes::Map));
    session.RunFrames(1);
    return *Map_Controller::Instance();
}

// The angles are compared as values from 0 to 360, so a pitch of -30 must arrive as 330: that
// passes, while 0 and 355 fail. Pitch and roll are both reported, since Require logs a breach and
// returns.
void RequirePitchOf(const Node& node, std::string_view what) {
    const Vec3 euler = node.Rotation().EulerAngles();
    Require(euler.x >= MapCameraRotator::kLowestPitch && euler.x <= 350, "{}: pitch {} is outside 270..350", what,
            euler.x);
    // A roll of nearly nothing can arrive from either side of zero: 0.05 and 359.95 both pass, 0.5
    // does not.
    Require(std::abs(euler.z) < 0.1f || std::abs(euler.z - 360) < 0.1f, "{}: a target may not roll", what);
}

// Starts from the config, not from the planet, so a level that has data but no place on the map is
// reported. Only a missing item ends the work on a level; other breaches leave the later checks
// running.
void CheckLevels(Session& session) {
    BuildMap(session);
    const Map_Planet& planet = *Map_Controller::Instance()->Planets.at(0);
    const Camera* camera = Camera::Main();
    ForEachLevel([&](Place place, const LevelsConfig::LevelClass& level) {
        const Ref<Map_Level_Item> item = planet.GetLevel_ItemByPackAndLevel(place.Pack, place.Level);
        // Pack 0 turns the rule round: its levels must have no item, and the return skips the
        // demands below, which they could not meet.
        if (place.Pack == 0) {
            Require(!item, "level {} is off the map, and has no item on it", NameOf(place));
            return;
        }
        if (!Require(bool(item), "level {} has no item on the planet", NameOf(place)))
            return;
        Require(!level.Stages.empty() && !level.Stages.front().Missions.empty(), "level {} needs a stage and a mission",
                NameOf(place));
        RequirePitchOf(item->node(), NameOf(place));
        // The two rotations are compared by the angle between them, so the same turn written with
        // other Euler angles still agrees. A missing base fails before it is read.
        Require(item->TransformLevelBase && Angle(item->TransformLevelBase->Rotation(), item->node().Rotation()) < 0.1f,
                "level {}: its base must centre the view where its own rotation does", NameOf(place));
        // One constant serves twice, as the child's name and as its tag: a child of the right name
        // without the tag fails just as a missing one does.
        const Ref<Node> target = item->node().FindChild(Map_ClickManager::kLevelTag);
        Require(target && target->HasTag(Map_ClickManager::kLevelTag), "level {} cannot be tapped", NameOf(place));
        if (target && camera) {
            // The view turns to this level before the distance is measured; left where the
            // previous level put it, the reach would be that of a level seen from the wrong side.
            // No frame runs in between, so the turn must take effect within the call.
            planet.mapCameraRotator->RotateToTargetRotFast(item->node().Rotation());
            const float reach = Distance(camera->node().Position(), target->Position());
            Require(reach < Map_ClickManager::kRayLength, "level {} is {} from the camera, beyond a tap's ray",
                    NameOf(place), reach);
        }
        Require(item->CarConnector && item->BoxConnector, "level {} needs a place for the car and the gift box",
                NameOf(place));
    });
}

// Checks the road blocks from both ends: from each level to the block it names, then from each
// block on the planet to its own data, whether or not a level names it.
void CheckBlocks(Session& session) {
    BuildMap(session);
    const Map_Planet& planet = *Map_Controller::Instance()->Planets.at(0);
    ForEachLevel([&](Place place, const LevelsConfig::LevelClass& level) {
        // A negative id means that the level names no block, while 0 is an id like any other. That
        // is why a block on the planet may not be numbered below zero: no level could ask for it.
        if (level.BlockLevelID < 0)
            return;
        Require(bool(planet.GetBlockLevelByID(level.BlockLevelID)), "level {}: road block {} is not on the planet",
                NameOf(place), level.BlockLevelID);
        Require(BlockLevels::Instance().GetBlockLevelByID(level.BlockLevelID) != nullptr,
                "level {}: road block {} has no costs", NameOf(place), level.BlockLevelID);
    });
    for (const Ref<Map_Level_Block>& block : planet.Blocks) {
        Require(block->ID >= 0, "a road block's id may not be negative");
        Require(block->BaseTransform != nullptr, "road block {} needs a rotation to turn to", block->ID);
        // Tested again because Require only logs the null and goes on, and the next line
        // dereferences it.
        if (block->BaseTransform)
            RequirePitchOf(*block->BaseTransform, fmt::format("road block {}", block->ID));
    }
    for (const Map_Planet::UFOLevelBlock& ufo : planet.UFOBlocksOnMap) {
        // Counts the items whose UFOBlockID equals this saucer's. With levels holding 3, 3 and 5,
        // saucer 3 is reported with 2 and a saucer 4 with 0.
        const auto holders =
            std::ranges::count(planet.Levels, ufo.ID, [](const Ref<Map_Level_Item>& item) { return item->UFOBlockID; });
        Require(holders == 1, "saucer {} must stand on exactly one level, not {}", ufo.ID, holders);
    }
}

void CheckLandmarks(Session& session) {
    BuildMap(session);
    const Map_Planet& planet = *Map_Controller::Instance()->Planets.at(0);
    for (const char* tag : {Map_ClickManager::kCinemaTag, Map_ClickManager::kRocketTag}) {
        int count = 0;
        // Counts colliders, not nodes, and those switched off too: a tagged node with two
        // colliders counts as 2 and is a breach, and one with no collider counts as 0.
        for (const Ref<Collider>& collider : FindComponents<Collider>(Include::Inactive))
            count += collider->node().HasTag(tag) ? 1 : 0;
        Require(count == 1, "the planet needs one thing tagged {}, not {}", tag, count);
    }
    Require(bool(planet.node().FindDescendant(Map_ClickManager::kDebugLockName)), "the debug lock is missing");
    Require(planet.mapCinemaMarker && planet.mapRocketButton, "the cinema and the rocket need turning targets");
    Require(planet.mapCinemaMarker && planet.mapCinemaMarker->Get<Map_Cinema_Marker>(),
            "the cinema needs its building's rules, or it never opens");
    for (const Map_Planet::ComingSoon& spot : planet.ComingSoons) {
        // The cinema and rocket ids are ruled out first, so the config is asked for a pack only
        // for other ids; that pack may hold no levels.
        Require(spot.ID != Map_UI_Locations::kCinemaID && spot.ID != Map_UI_Locations::kRocketID &&
                    LevelsConfig::Instance().GetPack(spot.ID)->Levels.empty(),
                "coming-soon spot {} shares an id with a place that is there", spot.ID);
    }
    // These entries reuse the ComingSoon type, but their ID is a car's, not a place's.
    for (const Map_Planet::ComingSoon& parked : planet.CarsOnMap_Staing)
        Require(FindCar(parked.ID) != nullptr, "a car parked on the planet has no id {}", parked.ID);
    for (const CarsData::Car& car : CarsData::Instance().Cars)
        Require(bool(Templates::Load(car.CarOnMap_Patch)), "car {} has no model for the map", car.ID);
    for (const RocketPartsConfig::Part& part : RocketPartsConfig::instance().Parts)
        Require(bool(Templates::Load(part.PathPart)), "rocket part {} has no model for the map", part.ID);
    Require(bool(Templates::Load("GFX_confeti")), "the level-complete confetti is missing");
    const Map_UI_Locations& places = *Map_Controller::Instance()->UI->Locations;
    // The emptiness test comes first, so front() is reached only when there is a button. A
    // LocationID of 0 fails.
    Require(!places.LocsButs.empty() && places.LocsButs.front()->LocationID > 0 && !places.LocsButs.front()->ComingSoon,
            "the first place must be a pack, or every start of the map turns away from the planet");
}

void CheckPanels(Session& session) {
    BuildMap(session);
    const Map_UI& ui = *Map_Controller::Instance()->UI;
    const Map_UI_Brieffing& briefing = *ui.Brieffing;
    Require(briefing.Missions.size() == 1 && briefing.TopStars->Stars.size() == 1,
            "the briefing needs one mission row and one star to clone");
    // Sibling indices count from 0, so the first row's index equals the number of children before
    // it: with 4 fixed ones at 0 to 3, the row must sit at 4.
    Require(briefing.Missions.front()->node().SiblingIndex() == kFixedBriefingChildren,
            "the briefing's rows follow {} fixed children", kFixedBriefingChildren);
    Require(briefing.PlayLevel_But->node().IsWithin(*briefing.UnlockedPanel),
            "the play button must be inside the playable view, or a locked level shows it");
    const Map_UI_Brieffing_LockedPanel& locked = *briefing.LockedPanel;
    for (int kind = 0; kind < Map_UI_Brieffing_LockedPanel::kResourceKinds; ++kind) {
        Require(locked.Curency_Animarot(kind) && locked.TxtCount(kind),
                "the locked panel needs a widget and an amount for each resource a road asks, not for {}", kind);
    }
    Require(bool(locked.Template_txtNeedLevelToUnlockCurrentLevel) && bool(locked.Template_txtOR),
            "the locked panel needs its entry and its OR to list the levels to win");
    Require(ui.Categories->Buts.size() == 4, "the category bar has four buttons");
    const auto& slots = ui.ContetUnlocked->Items;
    // The kinds come from the enum itself, so one added there needs a slot here too. Two slots for
    // one kind are as much a breach as no slot.
    for (const Gadgets_GetInfos::Types kind : EnumValues<Gadgets_GetInfos::Types>()) {
        if (kind == Gadgets_GetInfos::Types::none)
            continue;
        const auto count = std::ranges::count(slots, kind, [](const auto& slot) { return slot->Type; });
        Require(count == 1, "the pop-up of new content needs one slot for {}, not {}", EnumName(kind), count);
    }
    Require(std::ssize(ui.Settings->Controlls->Panels) == kControlPages, "the settings need {} control pages",
            kControlPages);
    // Index 2 is the third quality step; the states of the other steps are not looked at here.
    Require(ui.Settings->Quality->Quality_Anim->HasState(SwitchStates::kQualitySteps[2].State),
            "the quality switch needs its state {}", SwitchStates::kQualitySteps[2].State);
    Require(Localization::FindLanguage(Localization::kDefaultLanguage) != nullptr, "the game needs {}",
            Localization::kDefaultLanguage);
    const Map_UI_Settings_Language& carousel = *ui.Settings->Languages;
    Require(carousel.LanguageAnim_LeftText && carousel.LanguageAnim_CenterText && carousel.LanguageAnim_RightText,
            "the language carousel needs its name and its two neighbours");
    Require(Localization::HasKey(Map_UI_Settings_Language::kLanguageNameKey), "the languages need the key {}",
            Map_UI_Settings_Language::kLanguageNameKey);
}

// The lone initialiser fills Check, the first member of Rule, and leaves Parts at 1. Such a rule
// shares its run with no other, which is why each check builds the map for itself.
const Registered<Rule> kLevels("map/levels", {CheckLevels});
const Registered<Rule> kBlocks("map/blocks", {CheckBlocks});
const Registered<Rule> kLandmarks("map/landmarks", {CheckLandmarks});
const Registered<Rule> kPanels("map/panels", {CheckPanels});

} // namespace
} // namespace gm::lab

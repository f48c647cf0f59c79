/*
 * Keeps a table of small levels and turns a chosen row into a running level. Loading a fixture
 * resets the flat level's configuration, lays the row's missions, wave, box and kit over it,
 * writes a level file as text and registers a scene that parses and builds that text. The
 * configuration, save and scene registry are shared with the rest of the process, so what one
 * fixture sets stays until something sets it again.
 */
#include "lab/driver/fixture_levels.h"

#include "content/levels/level_builder.h"
#include "content/levels/object_kinds.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "gameplay/game/game.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/flat_level.h"
#include "lab/driver/player_kit.h"
#include "lab/driver/stand_in_scenes.h"

namespace gm::lab {
namespace {

using Kind = Missions_Level::Type;
using Mission = LevelsConfig::Mission;

// One object for the level file. Options has to be a JSON object whose very first and last
// characters are its braces, because LevelText cuts those two off without looking.
struct Placed {
    const char* Kind;
    Vec2 At;
    const char* Options = "{}";
};

// The table's rows fill these fields by position, so a new field belongs at the end, or each row
// has to change with it.
struct Fixture {
    FixtureLevel Shown;
    std::vector<Mission> Missions;
    bool IsEndless = false;
    int Enemies = 0; // in the one wave, from both gates
    std::vector<Placed> Objects;
    bool IsBoxHunt = false;
    std::optional<PlayerKit> Kit; // else the new save's starter, as it stands
};

// What the campaign has bought and fitted by the first boss (`autoplay 1_6:0 --as-campaign`).
constexpr PlayerKit kFirstBossKit{.Car = 0, .Tiers = 8, .Gun = 2, .Drone = 1, .Ram = 2};

// Built on the first call and kept until the process ends, so pointers into it, such as those Find
// returns, stay valid.
const std::vector<Fixture>& Fixtures() {
    static const std::vector<Fixture> fixtures = {
        {{"kill", "eat 4 enemies of a wave"}, {{.MissionType = Kind::EmemyKilled, .TargetCount = 4}}, true, 6},
        {{"ruby", "pick up 10 rubies"},
         {{.MissionType = Kind::Ruby, .TargetCount = 10}},
         true,
         0,
         {{"collectible", {-10, 14}, R"({"type": "ruby", "count": 5, "respawn": 0})"},
          {"collectible", {12, 22}, R"({"type": "ruby", "count": 5, "respawn": 0})"}}},
        {{"checkpoint", "pass 3 checkpoints in turn"},
         {{.MissionType = Kind::CheckPoint, .TargetCount = 3}},
         true,
         0,
         {{"checkpoint", {0, 18}, R"({"index": 1})"},
          {"checkpoint", {-18, 20}, R"({"index": 2})"},
          {"checkpoint", {-10, -16}, R"({"index": 3})"}}},
        {{"destruct", "smash 2 alien pods"},
         {{.MissionType = Kind::DestructObject, .TargetCount = 2}},
         true,
         0,
         {{"destructible", {8, 18}}, {"destructible", {-14, 6}}}},
        {{"push", "push 2 fuel drums away"},
         {{.MissionType = Kind::ObjMoveDestroy, .TargetCount = 2}},
         true,
         0,
         {{"moving_target", {0, 16}}, {"moving_target", {-12, -8}}}},
        {{"civil", "eat 2 town cars"},
         {{.MissionType = Kind::CivilKilled, .TargetCount = 2}},
         true,
         0,
         {{"civil", {6, 16}}, {"civil", {-12, 12}}}},
        {{"button", "press the button, eat who is left, reach the heliport"},
         {{.MissionType = Kind::ButtonToFinish,
           .TargetCount = 1,
           .TimeToArrow = 3,
           .NeedArrowForMissionButtonToButton = true,
           .NeedArrowForMissionButtonToFinish = true},
          {.MissionType = Kind::EmemyKilled, .TargetCount = 2},
          {.MissionType = Kind::SubMission_GoToHelicopter, .TargetCount = 1}},
         false,
         2,
         {{"finish_button", {-6, 14}}, {"heliport", {12, 24}}}},
        {{"key", "take the key from its enemy to the panel, then the heliport"},
         {{.MissionType = Kind::FindKey, .TargetCount = 1},
          {.MissionType = Kind::EmemyKilled, .TargetCount = 2},
          {.MissionType = Kind::SubMission_GoToHelicopter, .TargetCount = 1}},
         false,
         0,
         {{"enemy", {16, -10}, R"({"key": true})"}, {"heliport", {8, 22}, R"({"control_panel": [-2, 24]})"}}},
        {{"friend", "bring 2 canisters to the friend's copter"},
         {{.MissionType = Kind::HelpFriend, .TargetCount = 2}},
         true,
         0,
         {{"friend_copter", {0, 20}}, {"canister", {-16, 4}}, {"canister", {16, 10}}}},
        {{"boss", "eat the boss, who brings minions"},
         {{.MissionType = Kind::BossKilled, .TargetCount = 1, .BossType = Pool::Enemy::Car_Enemy_Boss_01}},
         true,
         2,
         {},
         false,
         kFirstBossKit},
        {{"box", "find the map's gift box"}, {}, true, 0, {{"gift_box", {-6, 20}}}, true},
    };
    return fixtures;
}

// Matches the name exactly, case included, and gives null for one that is not in the table.
const Fixture* Find(std::string_view name) {
    for (const Fixture& fixture : Fixtures()) {
        if (name == fixture.Shown.Name)
            return &fixture;
    }
    return nullptr;
}

// Replaces the waves rather than adding to them: the level then has a single wave of one enemy
// type, its first car after 1 second and the next ones 1.5 seconds apart.
void AddWave(int enemies) {
    LevelsConfig::Wave wave;
    wave.SecToStartWave = 1;
    wave.SecToNextCar_inWave = 1.5f;
    wave.EnemyCount = enemies;
    wave.Enemies = {{.Type = Pool::Enemy::enemy_01_01, .Percent = 100}};
    FlatLevel::Config().Waves = {wave};
}

// The box belongs to whatever level the save names, so the save has to name the flat level before
// that is loaded.
void AimBoxHere() {
    Progress::Levels& levels = Progress::levels();
    levels.BoxOnLevel_Pack = FlatLevel::kPack;
    levels.BoxOnLevel_Level = FlatLevel::kLevel;
    levels.BoxOnLevel_Active = true;
}

// A small level file: a field 80 across with one road, the two gates, and the fixture's objects.
std::string LevelText(const Fixture& fixture) {
    // The two gates always come first, which lets each further object start with a comma without a
    // check for an empty list. Their positions match the flat level's gates, with y here standing
    // for the world's z.
    std::string objects = R"({"kind": "gate", "at": [-20, 20], "yaw": 135, "index": 1},)"
                          R"({"kind": "gate", "at": [30, -20], "yaw": -45, "index": 2})";
    for (const Placed& placed : fixture.Objects) {
        std::string_view options = placed.Options;
        // For example {"index": 1} becomes "index": 1 and is joined on after a comma, while {}
        // becomes empty and gets no comma, which would otherwise leave broken JSON.
        options = options.substr(1, options.size() - 2); // its members, without the braces
        objects += fmt::format(R"(, {{"kind": "{}", "at": [{}, {}]{}{}}})", placed.Kind, placed.At.x, placed.At.y,
                               options.empty() ? "" : ", ", options);
    }
    // The doubled braces are fmt's way to write a single one; only {} takes the objects. The
    // single stage lists no objects of its own, as everything placed belongs to the whole level.
    return fmt::format(R"({{"biome": "farm", "outline": [[-40, -40], [40, -40], [40, 40], [-40, 40]],)"
                       R"( "heights": {{"roll": 0, "rim": 4}},)"
                       R"( "roads": [{{"points": [[0, -70], [0, 70]], "width": 9}}],)"
                       R"( "start": {{"at": [0, 0]}}, "objects": [{}], "stages": [{{"objects": []}}]}})",
                       objects);
}

} // namespace

// Throws StartupError for an unknown kind or for options that do not parse. The point's y becomes
// the world's z, at height 0. An unknown kind is found out before a node is added, but bad options
// leave the bare node under the parent.
void PlaceObject(Node& parent, std::string_view kind, Vec2 at, std::string_view options) {
    const levels::ObjectKind* found = levels::FindObjectKind(kind);
    if (!found)
        throw StartupError(fmt::format("there is no object kind \"{}\"", kind));
    Node& node = parent.AddChild(std::string(kind), Vec3{at.x, 0, at.y});
    std::optional<Json> parsed = ParseJson(options).Value;
    if (!parsed)
        throw StartupError(fmt::format("the options of \"{}\" are no JSON: {}", kind, options));
    // The Place text stands where a level file's location would, so that a message about this
    // object can be traced to a fixture.
    found->Build(node, {.Kind = std::string(kind),
                        .Position = node.Position(),
                        .Place = fmt::format("fixture: {}", kind),
                        .Options = std::move(*parsed)});
}

const std::vector<FixtureLevel>& FixtureLevels() {
    // Copied out of the table once, so callers can hold on to the reference and never see the
    // private fields.
    static const std::vector<FixtureLevel> shown = [] {
        std::vector<FixtureLevel> all;
        for (const Fixture& fixture : Fixtures())
            all.push_back(fixture.Shown);
        return all;
    }();
    return shown;
}

bool LoadFixtureLevel(std::string_view name, int stage) {
    const Fixture* fixture = Find(name);
    if (!fixture)
        return false;
    // Has to come before the steps below: it clears the waves and resets the missions of all
    // stages, and would wipe out what they set.
    FlatLevel::Prepare();
    // A row without missions, such as the box hunt, gets a hunt for 100 enemies. With no wave to
    // supply them it stays open, so the level does not count as won before the box is found.
    FlatLevel::SetMissions(fixture->Missions.empty()
                               ? std::vector<Mission>{{.MissionType = Kind::EmemyKilled, .TargetCount = 100}}
                               : fixture->Missions,
                           fixture->IsEndless);
    if (fixture->Enemies > 0)
        AddWave(fixture->Enemies);
    if (fixture->IsBoxHunt)
        AimBoxHere();
    if (fixture->Kit)
        GivePlayerKit(*fixture->Kit);
    // The stage is written to the save before the load, and only when the save has a record of
    // this level.
    if (auto* saved = Progress::levels().GetLevel(FlatLevel::kPack, FlatLevel::kLevel))
        saved->StageCurrent = stage;
    RegisterStandInScenesIfMissing();
    // The text is made now and owned by the lambda, since the scene is built later than this call
    // and perhaps more than once.
    Scenes::Register(LevelSceneName(FlatLevel::kPack, FlatLevel::kLevel), [text = LevelText(*fixture)](Node& root) {
        levels::BuildLevel(root, levels::ParseLevelFile(text, "fixtures/level.json"), {.Strict = true});
    });
    Game::LoadLevel(FlatLevel::kPack, FlatLevel::kLevel);
    return true;
}

} // namespace gm::lab

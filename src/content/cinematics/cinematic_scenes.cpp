#include "content/cinematics/cinematic_scenes.h"

#include "content/cinematics/films.h"
#include "content/kit/ui/kit.h"
#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "content/levels/object_kinds.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "gameplay/cinematics/cinematic_boss.h"
#include "gameplay/cinematics/cinematic_for_cinema.h"
#include "gameplay/cinematics/cinematic_imprisoned_car.h"
#include "gameplay/cinematics/cinematic_state_behaviour.h"
#include "gameplay/cinematics/tutorial_cocon_cinematic.h"
#include "gameplay/cinematics/tutorial_players_ufo_cinematic.h"
#include "gameplay/game/layers.h"

namespace gm {
namespace {

using films::Staged;

// Where the films are set when they play on their own: a bend of road between a farm and a roadside diner, with the
// film's stage at the origin. Some shots look back along the road, so both sides are dressed.
constexpr std::string_view kFilmSet = R"({
  "biome": "farm",
  "outline": [[-46, -40], [46, -40], [46, 50], [-46, 50]],
  "heights": {"roll": 0.8, "scale": 0.07, "rim": 8, "seed": 5},
  "roads": [{"points": [[-90, 4], [-20, 6], [0, 5], [24, 2], [90, -6]], "width": 9}],
  "start": {"at": [0, -30]},
  "landmarks": [{"model": "windmill", "at": [-20, 34], "yaw": 160, "scale": 1.5}, {"model": "silo", "at": [22, 30]}],
  "scenery": [{"model": "barn", "at": [12, 22], "yaw": 200}, {"model": "house_pink", "at": [-12, 20], "yaw": 170},
              {"model": "hay_bales", "at": [6, 16], "yaw": 30}, {"model": "ranch_fence", "at": [-30, 14], "to": [-4, 14]},
              {"model": "lamp", "at": [-6, 11]}, {"model": "mailbox", "at": [3, -2]},
              {"model": "diner", "at": [-7, -22], "yaw": 10}, {"model": "grocery", "at": [10, -21], "yaw": -15},
              {"model": "water_tower", "at": [-21, -27]}, {"model": "hay_bales", "at": [13, -13], "yaw": 60},
              {"model": "ranch_fence", "at": [-30, -15], "to": [-12, -15]}],
  "scatter": [{"models": ["tree", "pine", "bush"], "count": 70, "seed": 3, "from_road": [6, 60], "clump": 3},
              {"models": ["tuft", "flowers"], "count": 160, "seed": 4, "from_road": [1, 40]}],
  "stages": [{"objects": []}]
})";

void BuildFilmSet(Node& root) {
    static const levels::LevelFile set = levels::ParseLevelFile(kFilmSet, "film set");
    levels::BuildLevel(root.AddChild("set"), set);
}

template <class Kind>
Kind& Play(Node& root, const Staged& staged) {
    auto& cinematic = root.Add<Kind>();
    cinematic.animator = *staged.Clip;
    return cinematic;
}

template <class Kind>
void PlaceBoss(Node& root, const Staged& staged) {
    auto& boss = Play<Kind>(root, staged);
    boss.cameraCinematic = *staged.Camera;
    boss.placeForPlayerCar = *staged.PlayerPlace;
}

// The film parks the level's enemies far out of view, on a floor of their own. What the file lists under it (the
// pick-ups that stand in its shots) is built beside it, not in it, and is hidden while it plays: the film itself is
// switched off and then destroyed as it ends, and they stay.
void BuildCocoon(Node& root, const levels::Placement& at) {
    auto& film = Play<Tutorial_CoconCinematic>(root, films::CivilsTransformation(root, true));
    if (const Ref<Node> level = root.Parent()) {
        Node& hidden = level->AddChild("hidden_by_the_cocoon_film");
        at.BuildContents(hidden);
        film.ListToOFF = {hidden};
    }
    const Vec3 parking = (Tutorial_CoconCinematic::kParkEnemy1 + Tutorial_CoconCinematic::kParkEnemy2) * 0.5f;
    Node& floor = root.AddChild("parking", parking - at.Position + Vec3::Down * 0.5f);
    floor.SetLayer(Layers::kGround);
    floor.Add<BoxCollider>(Vec3{16, 1, 20});
}

void BuildBossIntro(Node& root, const levels::Placement& at) {
    const int boss = at.Int("boss", 1);
    const Staged staged = films::BossIntro(root, boss);
    if (boss != 1) {
        boss == 2 ? PlaceBoss<Cinematic_Boss_Intro_02>(root, staged) : PlaceBoss<Cinematic_Boss_Intro>(root, staged);
        return;
    }
    // Across the scrap that the boss burst out of, once the film is over.
    Node& wall = root.AddChild("scrap_wall", {0, 1.5f, 6.5f});
    wall.SetLayer(Layers::kWall);
    auto& collider = wall.Add<BoxCollider>(Vec3{9, 3, 1.5f});
    PlaceBoss<Cinematic_Boss_Intro_01>(root, staged);
    root.Get<Cinematic_Boss_Intro_01>()->colliderWall_FromDropScraps = collider;
}

void BuildBossDefeat(Node& root, const levels::Placement&) {
    Node& film = root.AddChild("film");
    PlaceBoss<Cinematic_Boss_Defeat>(root, films::BossDefeat(film));
}

void BuildImprisonedCar(Node& root, const levels::Placement&) {
    Node& film = root.AddChild("film");
    const Staged staged = films::GatorRescue(film, false);
    auto& cinematic = root.Add<Cinematic_ImprisonedCar>();
    cinematic.animator = *staged.Clip;
    cinematic.placeForPlayerCar = *staged.PlayerPlace;
    cinematic.placeForImprisonedCar = *staged.FreedPlace;
    Animator& clip = *staged.Clip;
    clip.State("film").At(4.5f, Bind(&cinematic, &Cinematic_ImprisonedCar::AnimEvent_EndCinema));
    AnimState& rocket = clip.State("gator_rocket");
    rocket.At(0, Bind(&cinematic, &Cinematic_ImprisonedCar::AnimEvent_StartCinema2));
    rocket.At(rocket.Length() * 0.95f, Bind(&cinematic, &Cinematic_ImprisonedCar::AnimEvent_EndCinema2));
}

// The cinema's replays: each plays on its own set, with a stand-in for the player's car.
struct Replay {
    const char* Scene;
    Staged (*Stage)(Node&);
};

constexpr Replay kReplays[] = {
    {"cinema_alien_invasion", [](Node& root) { return films::AlienInvasion(root, false); }},
    {"cinema_civils_transformation", [](Node& root) { return films::CivilsTransformation(root, false); }},
    {"cinema_cars_kidnapping", films::CarsKidnapping},
    {"cinema_boss_1_intro", [](Node& root) { return films::BossIntro(root, 1); }},
    {"cinema_boss_1_defeat", films::BossDefeat},
    {"cinema_rocket_destruction", films::RocketDestruction},
    {"cinema_boss_2_intro", [](Node& root) { return films::BossIntro(root, 2); }},
    {"cinema_boss_3_intro", [](Node& root) { return films::BossIntro(root, 3); }},
};

void BuildReplay(Node& scene, const Replay& replay) {
    Node& root = scene.AddChild(replay.Scene);
    BuildFilmSet(root);
    Staged staged = replay.Stage(root.AddChild("film"));
    films::FillForCinema(staged);
    Play<CinematicForCinema>(root, staged);
}

// The gator's replay plays both parts through; the caged gator goes as the rocket part begins.
void BuildGatorReplay(Node& scene) {
    Node& root = scene.AddChild("cinema_gator_rescue");
    BuildFilmSet(root);
    Staged staged = films::GatorRescue(root.AddChild("film"), true);
    films::FillForCinema(staged);
    auto& cinematic = Play<CinematicGatorRelease>(root, staged);
    cinematic.gatorGO = *staged.Gator;
}

void BuildKidnappingScene(Node& scene) {
    Node& root = scene.AddChild("gator_ufo_cinematic");
    BuildFilmSet(root);
    const Staged staged = films::CarsKidnapping(root.AddChild("film"));
    auto& story = root.Add<Tutorial_PlayersUFO_Cinematic>();
    staged.Clip->State("end").OnEnter(Bind(&story, &Tutorial_PlayersUFO_Cinematic::EndAnimation));

    const ui::Element screen = ui::Screen(root.AddChild("ui"));
    ui::TextButton(screen, "SKIP FILM", ui::Role::Idle, ui::kFilmSkip, "glyph/fast-forward")
        .Named("Skip_But")
        .At(anchor::kBottomRight, -ui::kMargin, 12)
        .Calling(story, &Tutorial_PlayersUFO_Cinematic::Skip);
}

} // namespace

void RegisterCinematics() {
    using levels::RegisterObjectKind;
    RegisterObjectKind("cocoon_cinematic", {.Build = BuildCocoon, .Radius = 14});
    RegisterObjectKind("boss_intro", {.Build = BuildBossIntro, .Radius = 12, .Options = {"boss"}});
    RegisterObjectKind("boss_defeat", {.Build = BuildBossDefeat, .Radius = 12});
    RegisterObjectKind("imprisoned_car", {.Build = BuildImprisonedCar, .Radius = 10});

    for (const Replay& replay : kReplays)
        Scenes::Register(replay.Scene, [&replay](Node& scene) { BuildReplay(scene, replay); });
    Scenes::Register("cinema_gator_rescue", BuildGatorReplay);
    Scenes::Register("gator_ufo_cinematic", BuildKidnappingScene);
}

} // namespace gm

// The films end once, by themselves or by a skip, and put back whatever they borrowed.

#include "content/levels/object_kinds.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/cinematics/cinematic_boss.h"
#include "gameplay/cinematics/cinematic_for_cinema.h"
#include "gameplay/cinematics/cinematic_imprisoned_car.h"
#include "gameplay/cinematics/cinematic_state_behaviour.h"
#include "gameplay/cinematics/tutorial_cocon_cinematic.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "support/game_test.h"

namespace gm {
namespace {

// At the 60 frames a second the tests count with, this is 30 frames.
constexpr float kFilmSeconds = 0.5f;

// A film of half a second whose last state signals the end, unless `withEnd` is false.
template <class Kind>
Kind& AddFilm(Node& root, bool withEnd = true) {
    auto& animator = root.Add<Animator>();
    animator.AddState("film").Lasting(kFilmSeconds);
    if (withEnd) {
        // Entering this state is what tells the film that it is over, so a film built without it
        // has nothing to report its end.
        animator.AddState("end").AddBehaviour<CinematicStateBehaviour>();
        animator.AddTransition("film", "end").AtEnd();
    }
    auto& film = root.Add<Kind>();
    film.animator = animator;
    return film;
}

// Hooks wait until the builder has wired everything.
Node& Build(std::string name, Builder build) {
    return Template(std::move(name), std::move(build)).Instantiate();
}

// As a level file places the kind.
Builder PlacedAs(std::string kind) {
    // The kind is captured by value because the builder runs after this function has returned.
    return [kind](Node& root) { levels::FindObjectKind(kind)->Build(root, levels::Placement{}); };
}

Node& Empty(std::string name, Vec3 at = {}) {
    Node& node = Build(std::move(name), [](Node&) {});
    node.SetPosition(at);
    return node;
}

using CinematicTest = GameTest;

TEST_F(CinematicTest, EndsOnceWhenItsLastStateIsReached) {
    auto& film = *Build("film", [](Node& root) { AddFilm<Cinematic>(root); }).Get<Cinematic>();
    int ends = 0;
    film.Init([&ends] { ++ends; });
    // 0.5 * 60 - 5 is 25 frames, five short of the end, so the film must still be running; the
    // second that follows takes it well past.
    RunFrames(int(kFilmSeconds * 60) - 5);
    EXPECT_FALSE(film.IsEndCinematic());
    RunSeconds(1);
    EXPECT_TRUE(film.IsEndCinematic());
    EXPECT_EQ(ends, 1);

    // A second Init listens once, not twice.
    film.Init([&ends] { ++ends; });
    // Playing the state again sends the animator through the end state a second time.
    film.animator->Play("film");
    RunSeconds(1);
    // One end from the first run and one from the replay; if the second Init had added another
    // listener, the replay would have counted two and made this 3.
    EXPECT_EQ(ends, 2);
}

TEST_F(CinematicTest, WithoutAnEndStateSaysSo) {
    Build("film", [](Node& root) { AddFilm<Cinematic>(root, false); }).Get<Cinematic>()->Init(nullptr);
    ExpectError("has no end");
}

// The first boss's wall stands once the intro is gone, however it went.
TEST_F(CinematicTest, FirstBossWallStandsAfterTheIntro) {
    for (const bool plays : {true, false}) {
        // The wall is a node of its own, not a child of the intro, so destroying the intro below
        // cannot take the collider with it.
        Node& wall = Build("wall", [](Node& root) { root.Add<BoxCollider>(); });
        auto& collider = *wall.Get<BoxCollider>();
        Node& root = Build("intro", [&collider](Node& intro) {
            AddFilm<Cinematic_Boss_Intro_01>(intro).colliderWall_FromDropScraps = collider;
        });
        auto& intro = *root.Get<Cinematic_Boss_Intro_01>();
        // Init has not been called yet: the film's mere presence has to switch the wall's collider
        // off.
        RunFrames(2);
        EXPECT_FALSE(collider.IsEnabled());
        if (plays) {
            intro.Init(nullptr);
            RunSeconds(1);
            EXPECT_TRUE(intro.IsEndCinematic());
        } else {
            // Here the film goes away without ever being started, so the collider has to come back
            // through its removal and not through its end.
            root.Destroy();
            RunFrames(1);
        }
        EXPECT_TRUE(collider.IsEnabled()) << (plays ? "after the film" : "when it never ran");
    }
}

// The imprisoned car's film as a boss level places it.
class ImprisonedCarTest : public GameTest {
protected:
    // The pack and level reach the film only through the save's last loaded level, so they are set
    // before it is built. Init gets it ready, and the test itself calls PlayCinema.
    Cinematic_ImprisonedCar& Place(int pack, int level) {
        Progress::levels().LastLoad_Pack = pack;
        Progress::levels().LastLoad_Level = level;
        Node& root = Build("imprisoned_car", PlacedAs("imprisoned_car"));
        RunFrames(1);
        auto& film = *root.Get<Cinematic_ImprisonedCar>();
        film.Init();
        return film;
    }

    // Counts the calls of the callback given to PlayCinema. It lives in the fixture, so a late
    // call still has somewhere valid to write.
    int ends = 0;
};

TEST_F(ImprisonedCarTest, SkippingAnotherCarEndsAtOnceAndOnce) {
    // Pack 1, level 2 keeps no car: the cage stays empty.
    Cinematic_ImprisonedCar& film = Place(1, 2);
    // -1 means that there is no car to free on this level.
    EXPECT_EQ(film.NeedUnlockCarId(), -1);
    film.PlayCinema([this] { ++ends; });
    RunFrames(10);
    film.SkipCinema();
    EXPECT_EQ(ends, 1);
    // Long enough for the film to have ended by itself, so a skipped film that still reported its
    // own end would show up as a second call.
    RunSeconds(6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Game::Instance().isShowRocketAfterLevelCinematicWithGator);
}

TEST_F(ImprisonedCarTest, TheGatorFliesOffBeforeItEnds) {
    for (const bool skips : {true, false}) {
        // The flag belongs to the game and not to the film, so the first pass would leave it true
        // for the second.
        Game::Instance().isShowRocketAfterLevelCinematicWithGator = false;
        ends = 0;
        Cinematic_ImprisonedCar& film = Place(1, 6);
        ASSERT_EQ(film.NeedUnlockCarId(), wired::kFirstBossCar);
        film.PlayCinema([this] { ++ends; });
        RunFrames(10);
        if (skips)
            film.SkipCinema();
        EXPECT_EQ(ends, 0) << "the rocket has not flown yet";
        // A skip raises the flag at once yet holds back the end until the rocket has flown. Left
        // to play, the film has not raised it after only ten frames.
        EXPECT_EQ(Game::Instance().isShowRocketAfterLevelCinematicWithGator, skips);
        // Ten seconds cover both passes, the skipped one and the one that plays the whole film.
        RunSeconds(10);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(Game::Instance().isShowRocketAfterLevelCinematicWithGator);
        film.node().Destroy();
    }
}

TEST_F(ImprisonedCarTest, IsRemovedOnceTheBossIsDead) {
    Progress::levels().GetLevel(1, 6)->IsKilledBoss = true;
    // The kill is saved before the film is placed, and the returned reference is not used because
    // the film is gone a frame later.
    Place(1, 6);
    RunFrames(1);
    // Inactive objects are searched too, so a film that was only switched off would fail here.
    EXPECT_FALSE(FindComponent<Cinematic_ImprisonedCar>(Include::Inactive));
}

// Skipping the cocoon film puts everything back just as its end does.
TEST_F(CinematicTest, CocoonPutsBackWhatItBorrowed) {
    for (const bool skips : {true, false}) {
        // The first pass leaves this true, and the film would then refuse to play in the second.
        Progress::game().Tutorial_Cocoon_Cinematic_Compleate = false;
        Node& enemy1 = Empty("enemy1", {3, 0, 4});
        Node& enemy2 = Empty("enemy2", {-3, 0, 4});
        Node& hidden = Empty("hidden");
        Node& root = Build("cocoon", PlacedAs("cocoon_cinematic"));
        auto& film = *root.Get<Tutorial_CoconCinematic>();
        film.Enemy1 = enemy1;
        film.Enemy2 = enemy2;
        // The empty entry checks that the film steps over a slot with no node in it.
        film.ListToOFF = {hidden, nullptr};
        RunFrames(1);
        film.Init(nullptr);
        ASSERT_TRUE(film.TryPlayCinematic());
        RunFrames(2);
        // The film moves the enemies to its own marks while it plays. They began at different
        // places, so mixing them up when they are put back would be noticed.
        EXPECT_TRUE(IsNear(enemy1.Position(), Tutorial_CoconCinematic::kParkEnemy1));
        EXPECT_FALSE(hidden.IsActiveSelf());
        if (skips)
            film.OnCinematicEnd();
        // The skip goes through OnCinematicEnd, and both passes then wait for the same end and
        // meet the same checks.
        EXPECT_TRUE(RunUntil([&] { return film.IsEndCinematic(); }, 12));
        EXPECT_TRUE(IsNear(enemy1.Position(), {3, 0, 4}));
        EXPECT_TRUE(IsNear(enemy2.Position(), {-3, 0, 4}));
        EXPECT_TRUE(hidden.IsActiveSelf());
        EXPECT_TRUE(Progress::game().Tutorial_Cocoon_Cinematic_Compleate);
        EXPECT_FALSE(film.TryPlayCinematic()) << "it plays once";
        root.Destroy();
    }
}

// The heart beside the first level's cocoon would float in the film's shots: it is away while the film plays.
TEST_F(CinematicTest, TheFirstLevelsCocoonFilmHidesTheHeartBesideIt) {
    Progress::game().Tutorial_Cocoon_Cinematic_Compleate = false;
    Game::LoadLevel(1, 1);
    const auto heart = [] {
        // The heart is switched off while the film plays, so a search of active objects alone
        // would miss it just when it matters.
        for (const Ref<CollectibleObject>& pickup : FindComponents<CollectibleObject>(Include::Inactive)) {
            if (pickup->TypeObj == CollectibleObject::Type::HP)
                return pickup;
        }
        return Ref<CollectibleObject>();
    };
    const auto playing = [] {
        const Ref<Tutorial_CoconCinematic> film = FindComponent<Tutorial_CoconCinematic>(Include::Inactive);
        // The film may not exist yet while the level loads, so that is tested first. It counts as
        // playing from the moment its animator is switched on until it reports its end.
        return film && film->animator->GetBool(GameConstants::instance().AnimatorParam_IsOn) && !film->IsEndCinematic();
    };
    ASSERT_TRUE(RunUntil(playing, 20));
    ASSERT_TRUE(heart());
    EXPECT_FALSE(heart()->node().IsActive());
    ASSERT_TRUE(RunUntil([] { return Progress::game().Tutorial_Cocoon_Cinematic_Compleate; }, 30));
    // The wait above stops as soon as the save is marked, so the heart gets two frames to come
    // back.
    RunFrames(2);
    EXPECT_TRUE(heart()->node().IsActive());
}

// Every replay of the cinema ends by itself.
class CinemaReplay : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(CinemaReplay, EndsByItself) {
    ASSERT_TRUE(Scenes::CanLoad(GetParam()));
    Scenes::Load(GetParam());
    RunFrames(2);
    const Ref<CinematicForCinema> film = CinematicForCinema::IfAny(Include::ActiveOnly);
    ASSERT_TRUE(film);
    int ends = 0;
    film->Init([&ends] { ++ends; });
    EXPECT_TRUE(RunUntil([&] { return ends > 0; }, 15));
    // Ten more frames give a film that ends twice the chance to be caught.
    RunFrames(10);
    EXPECT_EQ(ends, 1);
    // The cast gives an empty Ref for other kinds of film, so only the gator's replay is held to
    // this.
    if (const Ref<CinematicGatorRelease> gator = film.As<CinematicGatorRelease>())
        EXPECT_FALSE(gator->gatorGO) << "the caged gator goes as it flies off";
}

// Runs while the tests are being registered, before any fixture exists, so the cinema's config has
// to be readable without a running game. A film added to that config gets its own test.
std::vector<std::string> ReplayScenes() {
    std::vector<std::string> names;
    for (const CinemaConfig::Cinematic& film : CinemaConfig::instance().cinematics)
        names.push_back(film.sceneName);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Cinema, CinemaReplay, testing::ValuesIn(ReplayScenes()));

} // namespace
} // namespace gm

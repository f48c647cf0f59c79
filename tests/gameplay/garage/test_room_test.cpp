// The test room: its time scale, its choice of targets, the drones it flies, and the dummy that bombs break.

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/pool.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/garage/test_room/actor.h"
#include "gameplay/garage/test_room/test_room_controller.h"
#include "gameplay/garage/test_room/test_room_parts.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/weapons/drones/dron.h"
#include "gameplay/weapons/drones/dron_bombastik.h"
#include "gameplay/weapons/guns/bullet.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "tests/gameplay/garage/garage_fixture.h"

namespace gm {
namespace {

using Item = Gadgets_GetInfos::Types;

class TestRoom : public GarageFixture {
protected:
    // From the workshop, which is opened first when it is not yet.
    void Enter(Item kind, int id) {
        if (Garage_Controller::Instance())
            garage().ShowContent(Garage_Controller::ContentType::Garage);
        else
            OpenGarage();
        RunSeconds(0.2f);
        Game::Instance().TestRoomSelectedGadgetType = kind;
        Game::Instance().TestRoomSelectedDeviceId = id;
        garage().ShowContent(Garage_Controller::ContentType::TestRoom);
        RunSeconds(0.5f);
    }
    static TestRoomController& room() { return *garage().testRoomController; }
    static std::string Scale() { return room().TextTimeScale->Text(); }
};

TEST_F(TestRoom, TheTimeScaleHalvesTwiceThenComesBackAndLeavingRestoresIt) {
    Enter(Item::Turrets, 1);
    const std::pair<const char*, float> presses[] = {{"X0.5", 0.01f}, {"X0.25", 0.005f}, {"X1", 0.02f}};
    for (const auto& [caption, step] : presses) {
        person.Tap("time_scale");
        EXPECT_EQ(Scale(), caption);
        EXPECT_FLOAT_EQ(Time::PhysicsStep(), step);
    }
    person.Tap("time_scale");
    person.Tap("time_scale");
    ASSERT_EQ(Scale(), "X0.25");
    person.Tap("test_exit");
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    garage().ShowContent(Garage_Controller::ContentType::TestRoom);
    RunSeconds(0.5f);
    EXPECT_EQ(Scale(), "X1");
    person.Tap("time_scale");
    EXPECT_EQ(Scale(), "X0.5");
}

// Every item of the catalogue sets up and runs in the room; a failing one logs an error, which fails the test.
TEST_F(TestRoom, EveryItemRunsThere) {
    for (const Item kind : {Item::Gadgets, Item::Rams, Item::Turrets, Item::Drones, Item::Bombs}) {
        const Gadgets_GetInfos& catalogue = Gadgets_GetInfos::Instance();
        for (int index = 0; index < catalogue.GetCount(kind); ++index) {
            const int id = catalogue.GetID_byIndex(kind, index);
            Enter(kind, id);
            if (kind == Item::Gadgets) {
                EXPECT_FALSE(person.CanPress("START")) << "a gadget only shows on the car";
                continue;
            }
            person.Tap("START");
            RunSeconds(1.5f);
            EXPECT_TRUE(room().IsStartedTest()) << EnumName(kind) << " " << id;
            EXPECT_TRUE(*Level_Controller::IsGamePlay) << EnumName(kind) << " " << id;
        }
    }
}

// The speed booster's trial is the booster on the test car, with nothing to start and no stopwatch to watch.
TEST_F(TestRoom, AGadgetShowsOnTheTestCarWithoutAStopwatch) {
    Enter(Item::Gadgets, 6);
    RunSeconds(0.5f);
    EXPECT_FALSE(person.CanPress("START"));
    EXPECT_FALSE(room().testRoomUI->pnlTimerGO->IsActiveSelf());
    const Ref<Node> connector = room().testRoomCar->GadgetConnector;
    ASSERT_TRUE(connector && room().testRoomCar->node().IsActive());
    EXPECT_GT(connector->ChildCount(), 0) << "the booster is on the car";
    Enter(Item::Turrets, 1);
    EXPECT_TRUE(room().testRoomUI->pnlTimerGO->IsActiveSelf()) << "a test that runs is timed";
}

TEST_F(TestRoom, TheStopwatchReadsMinutesSecondsAndMilliseconds) {
    EXPECT_EQ(TestRoom_UI::Format(0), "00:00:000");
    EXPECT_EQ(TestRoom_UI::Format(65.25f), "01:05:250");
}

// Each gun in turn, as a player tries them one after another, shoots its way through the whole row, the sliding board
// last: the shortest reach of any gun is enough for each target, a shot on the board's slider breaks it, and every
// trial finds the row where the room placed it, not where the last trial's shots threw it. None runs on to its fail
// notice with the turret idle.
TEST_F(TestRoom, EveryGunClearsTheRowBeforeTheTrialFails) {
    const Gadgets_GetInfos& catalogue = Gadgets_GetInfos::Instance();
    for (int index = 0; index < catalogue.GetCount(Item::Turrets); ++index) {
        const int id = catalogue.GetID_byIndex(Item::Turrets, index);
        Enter(Item::Turrets, id);
        person.Tap("START");
        const Vec3 stand = room().Gun_RotatePlatform->node().Position();
        EXPECT_TRUE(RunUntil([&] { return !room().GetTargetForTurret(stand); }, room().maxTimeTesting_Bomb))
            << "gun " << id << " still has a target";
    }
}

// Row order decides, not distance; a far entry, a dead car and a broken board never count.
TEST_F(TestRoom, TargetsAreTakenInRowOrderAndASlidingBoardCountsUntilBroken) {
    Enter(Item::Turrets, 1);
    const std::vector<Ref<Node>>& row = room().GameObjectsForTurrets;
    ASSERT_GE(row.size(), 4u);
    const Ref<MoveRightleftObj> board = row.back()->Get<MoveRightleftObj>();
    ASSERT_TRUE(board) << "the last of the row slides";
    const Vec3 nearLast = row.back()->Position();
    std::optional<TargetData> target = room().GetTargetForTurret(nearLast);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->target, row.front()) << "the first in the row, though the board is nearer";
    EXPECT_FALSE(room().GetTargetForTurret(nearLast + Vec3{0, 0, 2000})) << "999 or more away";

    person.Tap("START");
    RunSeconds(0.3f);
    for (std::size_t i = 0; i + 1 < row.size(); ++i)
        row[i]->Get<Car_Enemy>()->GetDmgByType(row[i], Car::DamageType::Bullet, 1e6f, nullptr);
    RunSeconds(0.2f);
    target = room().GetTargetForTurret(nearLast);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->type, TargetData::Type::MoveRightleftObj);
    board->GetDmg(1e6f);
    RunSeconds(0.2f);
    EXPECT_FALSE(room().GetTargetForTurret(nearLast));
}

// The saw flies by pushing its own body; the polymorph hands the test to the copy it became.
TEST_F(TestRoom, FlyingDronesGoForTheTargetsAndThePolymorphBecomesAnother) {
    Enter(Item::Drones, 3);
    const Ref<Dron> saw = room().TestedDrone();
    ASSERT_TRUE(saw);
    const Vec3 home = saw->node().Position();
    person.Tap("START");
    RunSeconds(2);
    EXPECT_FALSE(saw->Rigidbody_RB->IsKinematic());
    EXPECT_GT(Distance(home, saw->node().Position()), 2.f) << "it left its home for a target";

    Enter(Item::Drones, 5);
    RunSeconds(4);
    const Ref<Dron> copy = room().TestedDrone();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->node().Parent(), room().pointPlaceDroneForClonedDrone);
}

// A target that walks off tells the room nothing: only the re-searching drone notices it, and goes home.
TEST_F(TestRoom, OnlyTheReSearchingDroneNoticesItsTargetGoneOutOfReach) {
    for (const auto& [drone, noticed] : {std::pair{2, true}, std::pair{3, false}}) {
        Enter(Item::Drones, drone);
        person.Tap("START");
        RunSeconds(0.3f);
        const std::vector<Ref<Node>>& row = room().GameObjectsForTurrets;
        for (std::size_t i = 0; i + 1 < row.size(); ++i)
            row[i]->Get<Car_Enemy>()->GetDmgByType(row[i], Car::DamageType::Bullet, 1e6f, nullptr);
        RunSeconds(0.2f);
        ASSERT_TRUE(room().GetTargetForTurret(room().TestedDrone()->node().Position())) << "the sliding board is left";
        Node& board = *row.back();
        const Vec3 near = board.Position();
        board.SetPosition(near + Vec3{0, 0, 5000});
        ASSERT_FALSE(room().GetTargetForTurret(room().TestedDrone()->node().Position()));
        RunSeconds(1.7f);
        const float shown = room().testRoomUI->CurTime();
        RunSeconds(0.5f);
        EXPECT_EQ(room().testRoomUI->CurTime() == shown, noticed) << "drone " << drone << "'s stopwatch";
        board.SetPosition(near);
    }
}

// The bomber waits at its stand until a test runs, then drops on the room's target and flies back to the stand.
TEST_F(TestRoom, TheBomberRaidsOnlyWhileATestRunsAndComesBackToItsStand) {
    Enter(Item::Drones, 2);
    const Ref<Dron_Bombastik> bomber = room().TestedDrone().As<Dron_Bombastik>();
    ASSERT_TRUE(bomber);
    ASSERT_TRUE(RunUntil([&] { return bomber->IsHaveBomb(); }, 2));
    RunSeconds(1);
    EXPECT_TRUE(bomber->IsHaveBomb()) << "no raid before the test";

    person.Tap("START");
    ASSERT_TRUE(RunUntil([&] { return !bomber->IsHaveBomb(); }, 8));
    EXPECT_TRUE(bomber->IsGoingHome());
    EXPECT_TRUE(
        RunUntil([&] { return Distance(bomber->node().Position(), room().pointPlaceDrone->Position()) < 1; }, 6))
        << "home is the drone stand";
}

// The blast bumper waits out its own reload between runs at the target; every other ram waits 4 s.
TEST_F(TestRoom, TheBlastBumperWaitsItsOwnReloadBetweenRuns) {
    for (auto& ram : Gadgets_RamsConfig::Instance().Rams)
        if (ram.ID == 6)
            ram.Upgrades.at(0).TimeReload = 1;
    const auto pause = [&](int ramId) {
        Enter(Item::Rams, ramId);
        Car_Enemy& target = *room().targetForTestRams;
        target.HP_StartPoints = target.HP_CurrentPoints = 1e9f; // so that the runs go on
        int starts = 0, ends = 0;
        const ListenerId started = room().onStartMoveTestCar.Add([&] { ++starts; });
        const ListenerId ended = room().onEndMoveTestCar.Add([&] { ++ends; });
        person.Tap("START");
        EXPECT_TRUE(RunUntil([&] { return ends == 1; }, 10));
        const double arrived = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return starts == 2; }, 10));
        room().onStartMoveTestCar.Remove(started);
        room().onEndMoveTestCar.Remove(ended);
        return Time::Now() - arrived;
    };
    const double blast = pause(6), other = pause(1);
    EXPECT_GT(other - blast, 2.5) << "4 s against 1 s of reload, after the same half-second back-off";
    EXPECT_LT(blast, 2.5);
}

TEST_F(TestRoom, ADummyPartDiesOnceAndARefreshMakesTheDummyWhole) {
    Enter(Item::Bombs, 1);
    TestRoom_RagDollObj& dummy = *room().targetRagDollForTestBombs;
    TestRoom_RagDoll_Part& head = *dummy.testRoom_RagDoll_Parts[1];
    head.SetCurrentHP(-5);
    EXPECT_EQ(head.CurrentHP(), 0);
    EXPECT_TRUE(head.IsDead());
    EXPECT_FALSE(head.node().IsActiveSelf());
    EXPECT_TRUE(head.scrapGO->IsActiveSelf()) << "its debris stays in the room";
    head.GetDmg(10); // dead already: nothing more happens
    EXPECT_EQ(head.CurrentHP(), 0);

    person.Tap("START");
    const auto hurt = [&] {
        return std::ranges::any_of(dummy.testRoom_RagDoll_Parts,
                                   [](const auto& part) { return !part->IsDead() && part->CurrentHP() < part->maxHP; });
    };
    EXPECT_TRUE(RunUntil(hurt, 8)) << "the test's bombs reach the dummy";
    person.Tap("REFRESH");
    RunSeconds(0.3f);
    EXPECT_TRUE(head.node().IsActiveSelf());
    EXPECT_FALSE(head.IsDead());
    EXPECT_EQ(head.CurrentHP(), head.maxHP);
    EXPECT_FALSE(head.scrapGO->IsActiveSelf());
    EXPECT_EQ(head.scrapGO->Parent(), Ref<Node>(head.node())) << "back under its part";
}

// Each bomb on trial must reach the dummy or a target car, or the player watches it go off in an empty room.
TEST_F(TestRoom, EveryBombOnTrialHurtsSomething) {
    const auto health = [] {
        float sum = 0;
        for (const Ref<Node>& target : room().GameObjectsForBomb) {
            if (const Ref<Car_Enemy> enemy = target ? target->Get<Car_Enemy>() : nullptr)
                sum += enemy->HP_CurrentPoints;
        }
        for (const auto& part : room().targetRagDollForTestBombs->testRoom_RagDoll_Parts)
            sum += part->CurrentHP();
        return sum;
    };
    const Gadgets_GetInfos& catalogue = Gadgets_GetInfos::Instance();
    for (int index = 0; index < catalogue.GetCount(Item::Bombs); ++index) {
        const int id = catalogue.GetID_byIndex(Item::Bombs, index);
        Enter(Item::Bombs, id);
        const float before = health();
        person.Tap("START");
        EXPECT_TRUE(RunUntil([&] { return health() < before; }, 8)) << "bomb " << id;
        person.Tap("REFRESH");
        RunSeconds(0.3f);
    }
}

// In the room a shot's blast falls off from its full damage at the shot to none at its reach, where a level's gives
// every car in it the full damage.
TEST_F(TestRoom, AShotsBlastFallsOffWithTheDistance) {
    Enter(Item::Turrets, 1);
    person.Tap("START");
    RunSeconds(0.3f);
    Car_Enemy& enemy = *room().GameObjectsForTurrets.front()->Get<Car_Enemy>();
    const std::pair<float, float> cases[] = {{0, 100}, {2.5f, 50}, {4, 20}};
    for (const auto& [away, lost] : cases) {
        Node& shot = *Pool::GetBulletByType(Pool::BulletType::bulletType1);
        Bullet& bullet = *shot.Get<Bullet>();
        bullet.Explosion_On = true;
        bullet.Dmg = 100;
        bullet.Dmg_RadiusCheck = 5;
        bullet.Explosion_Radius = 6;
        shot.SetPosition(enemy.node().Position() + Vec3{away, 0, 0});
        enemy.HP_StartPoints = enemy.HP_CurrentPoints = 1000;
        bullet.Boom(shot.Position());
        EXPECT_NEAR(enemy.HP_StartPoints - enemy.HP_CurrentPoints, lost, 1e-3) << away << " units away";
        RunFrames();
    }
}

TEST_F(TestRoom, TheViewTurnsByItselfUntilStopped) {
    Enter(Item::Turrets, 1);
    Node& view = room().RotatorAuto->node();
    const Quat before = view.Rotation();
    RunSeconds(1);
    EXPECT_GT(Angle(before, view.Rotation()), 0.5f);
    person.Tap("auto_rotate_off");
    const Quat stopped = view.Rotation();
    RunSeconds(1);
    EXPECT_NEAR(Angle(stopped, view.Rotation()), 0, 1e-3f);
    EXPECT_TRUE(person.CanPress("auto_rotate_on"));
}

TEST_F(TestRoom, TheRoomStandsOnItsOwnAndItsWayOutLeadsToTheGarage) {
    Game::Instance().TestRoomSelectedGadgetType = Item::Turrets;
    Game::Instance().TestRoomSelectedDeviceId = 1;
    Game::LoadScene(Game::Scenes::TestRoom, Game::GameState::TestRoom);
    ASSERT_TRUE(RunUntil([] { return TestRoomController::Instance() != nullptr; }));
    RunSeconds(0.5f);
    person.Tap("START");
    RunSeconds(1);
    EXPECT_TRUE(*Level_Controller::IsGamePlay);
    person.Tap("test_exit");
    ASSERT_TRUE(RunUntil([] { return Garage_Controller::Instance() != nullptr; }, 20));
    EXPECT_FALSE(*Level_Controller::IsGamePlay);
}

} // namespace
} // namespace gm

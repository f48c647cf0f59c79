// The test room: its time scale, its choice of targets, the drones it flies, and the dummy that bombs break.

#include "engine/physics/rigid_body.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/test_room/actor.h"
#include "gameplay/garage/test_room/test_room_controller.h"
#include "gameplay/garage/test_room/test_room_parts.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/move_rightleft_obj.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/weapons/drones/dron.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Item = Gadgets_GetInfos::Types;

class TestRoom : public GameTest {
protected:
    // Again from the workshop when the garage is open already.
    void Enter(Item kind, int id) {
        if (Garage_Controller::Instance()) {
            Garage_Controller::Instance()->ShowContent(Garage_Controller::ContentType::Garage);
            RunSeconds(0.2f);
        } else {
            OpenGarage();
        }
        Game::Instance().TestRoomSelectedGadgetType = kind;
        Game::Instance().TestRoomSelectedDeviceId = id;
        Garage_Controller::Instance()->ShowContent(Garage_Controller::ContentType::TestRoom);
        RunSeconds(0.5f);
    }
    void OpenGarage() {
        Progress::game().CurrentCarId = 1;
        Progress::cars().GetCarInfo(1)->Buyed = true;
        Progress::game().Tutorial_CardsUpgrades_Compleate = true;
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
        ASSERT_TRUE(RunUntil([] {
            const Ref<Garage_Controller> garage = Garage_Controller::Instance();
            return garage && garage->LastOpennedCategory != CategrEnum::Types::none &&
                   !garage->UI->IsChangingCategory();
        }));
    }
    static TestRoomController& room() { return *Garage_Controller::Instance()->testRoomController; }
    static std::string Scale() { return room().TextTimeScale->Text(); }

    Player person{*this};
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
    Garage_Controller::Instance()->ShowContent(Garage_Controller::ContentType::TestRoom);
    RunSeconds(0.5f);
    EXPECT_EQ(Scale(), "X1");
    person.Tap("time_scale");
    EXPECT_EQ(Scale(), "X0.5");
}

TEST_F(TestRoom, TheStopwatchReadsMinutesSecondsAndMilliseconds) {
    EXPECT_EQ(TestRoom_UI::Format(0), "00:00:000");
    EXPECT_EQ(TestRoom_UI::Format(65.25f), "01:05:250");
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
    RunSeconds(0.3f);
    person.Tap("REFRESH");
    RunSeconds(0.3f);
    EXPECT_TRUE(head.node().IsActiveSelf());
    EXPECT_FALSE(head.IsDead());
    EXPECT_EQ(head.CurrentHP(), head.maxHP);
    EXPECT_FALSE(head.scrapGO->IsActiveSelf());
    EXPECT_EQ(head.scrapGO->Parent(), Ref<Node>(head.node())) << "back under its part";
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

// The switches and shortcuts that a developer places by hand: in a level to hide kinds of objects, in the garage to
// go through the cars and items by key.

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/toggle.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/debug/garage_test.h"
#include "gameplay/debug/test_off_objects.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/level/objects/utilities.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "support/level_test.h"

namespace gm {
namespace {

class DeveloperSwitches : public LevelTest {
protected:
    // Keeps the key down for one run of frames and up for the next, so that both the press and the
    // release are there for the game to see.
    void Release(Key key) {
        Input::InjectKey(key, true);
        RunFrames();
        Input::InjectKey(key, false);
        RunFrames();
    }

    // Reads the gadget in the slot whose Slot_ID is 0. Without such a slot it gives -1, so the
    // comparison fails with a number and no null pointer is read.
    static int FirstSlot(Progress::Cars::Car::Slots& slots) {
        const Progress::Cars::Car::Gadget* slot = slots.Find(&Progress::Cars::Car::Gadget::Slot_ID, 0);
        return slot ? slot->Gadget_ID : -1;
    }

    // The toggle starts on without notice to its listeners, which matches a field where everything
    // is still shown. The first SetOn(false) is then a real change.
    static Ref<Toggle> MakeToggle(Node& panel, std::string name) {
        Toggle& toggle = panel.AddChild(std::move(name)).Add<Toggle>();
        toggle.SetOnSilently(true);
        return toggle;
    }
};

TEST_F(DeveloperSwitches, EachToggleHidesItsKindAndBringsBackWhatItHid) {
    Ref<StaticObject> rock;
    Ref<MeshRenderer> trim;
    StartLevel([&](Node& field) {
        Node& node = field.AddChild("rock");
        rock = node.Add<StaticObject>();
        trim = node.AddChild("trim").Add<MeshRenderer>();
        // The two lists belong to different toggles: the outline toggle acts on the renderer in
        // sst, the ground toggle on the node in grn.
        rock->sst.push_back(trim);
        rock->grn.push_back(node.AddChild("ground"));
    });
    Car_Enemy& first = AddEnemy({6, 0, 6});

    Node& panel = Node::Create("switches");
    // The panel stays off while the fields are filled, so that the component first becomes active
    // with all four toggles in place.
    panel.SetActive(false);
    TESTOFFOBJETCS& switches = panel.Add<TESTOFFOBJETCS>();
    switches.statObj = MakeToggle(panel, "statObj");
    switches.ground = MakeToggle(panel, "ground");
    switches.outline = MakeToggle(panel, "outline");
    switches.Enemy = MakeToggle(panel, "Enemy");
    panel.SetActive(true);
    RunFrames();

    switches.ground->SetOn(false);
    EXPECT_FALSE(rock->grn[0]->IsActiveSelf());
    switches.outline->SetOn(false);
    EXPECT_FALSE(trim->Outlined);
    switches.outline->SetOn(true);
    EXPECT_TRUE(trim->Outlined);
    // Hidden, the rock is no longer found: the list taken before must bring it back.
    switches.statObj->SetOn(false);
    EXPECT_FALSE(rock->node().IsActiveSelf());
    switches.statObj->SetOn(true);
    // The ground has been off since the first step, through the outline and rock changes. Both the
    // rock and its ground must be back now.
    switches.ground->SetOn(true);
    EXPECT_TRUE(rock->node().IsActiveSelf());
    EXPECT_TRUE(rock->grn[0]->IsActiveSelf());

    // Enemies come in play: each switching off takes those there at that moment.
    switches.Enemy->SetOn(false);
    EXPECT_FALSE(first.node().IsActiveSelf());
    switches.Enemy->SetOn(true);
    // This car is made after the first switching off. It can only be hidden below if the toggle
    // looks for enemies again and does not reuse its earlier list.
    Car_Enemy& second = AddEnemy({-6, 0, 6});
    switches.Enemy->SetOn(false);
    EXPECT_FALSE(first.node().IsActiveSelf());
    EXPECT_FALSE(second.node().IsActiveSelf());
    switches.Enemy->SetOn(true);
    EXPECT_TRUE(second.node().IsActiveSelf());
}

TEST_F(DeveloperSwitches, InTheGarageTheKeypadChoosesCarsAndLettersFitOneItemOfEachKind) {
    // The progress is set before the scene loads, so the garage comes up with car 1 chosen and
    // owned.
    Progress::game().CurrentCarId = 1;
    Progress::cars().GetCarInfo(1)->Buyed = true;
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    // Keys are sent only when the controller exists, a category has been opened and the interface
    // is no longer changing between categories.
    ASSERT_TRUE(RunUntil([] {
        const Ref<Garage_Controller> garage = Garage_Controller::Instance();
        return garage && garage->LastOpennedCategory != CategrEnum::Types::none && !garage->UI->IsChangingCategory();
    }));
    Garage_Controller& garage = *Garage_Controller::Instance();
    GarageTest& keys = garage.node().AddChild("garage test").Add<GarageTest>();
    keys.mainUI_GO = garage.UI->node();
    RunFrames();
    ExpectError("TEST");

    const CarsData::Car& firstCar = CarsData::Instance().Cars.front();
    // The keypad's 1 means the first car in the config's list, not the car whose ID is 1, so the
    // check compares with firstCar.ID.
    Release(*KeyFromName("keypad1"));
    EXPECT_EQ(garage.CurrentCarID, firstCar.ID);
    RunSeconds(2);
    EXPECT_FALSE(garage.UI->node().IsActiveSelf()) << "the interface goes after a second and a half";

    // Each letter is pressed once, and the five checks below read one kind apiece: slot 0 for
    // gadgets, rams, guns and drones, and the single BombID for the bomb, which has no slots.
    for (const Key key : {Key::Q, Key::W, Key::E, Key::R, Key::T})
        Release(key);
    Progress::Cars::Car& car = *Progress::cars().GetCarInfo(firstCar.ID);
    EXPECT_EQ(FirstSlot(car.GetGadgets()), 2);
    EXPECT_EQ(FirstSlot(car.GetRams()), 4);
    EXPECT_EQ(FirstSlot(car.GetGuns()), 5);
    EXPECT_EQ(FirstSlot(car.GetDrones()), 3);
    EXPECT_EQ(car.BombID, 4);
}

} // namespace
} // namespace gm

// The test room has what each test needs: its rows of targets, the test car, the turret stand, its places and
// buttons, and a ram run that goes forward.

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/test_room/actor.h"
#include "gameplay/garage/test_room/test_room_controller.h"
#include "gameplay/garage/test_room/test_room_parts.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

constexpr int kReloadingRam = 6; // the ram test waits for this ram's own reload

void CheckTargets(const TestRoomController& room) {
    Require(!room.GameObjectsForTurrets.empty() && !room.GameObjectsForBomb.empty(),
            "the test room needs a row of targets for the turrets and one for the bombs");
    Require(room.targetForTestRams && room.targetForTestBombs, "the test room needs a ram target and a bomb target");
    // The pointer comes first in the condition, so a missing dummy fails the same way as one with
    // no parts, and its list is not read through null.
    Require(room.targetRagDollForTestBombs && !room.targetRagDollForTestBombs->testRoom_RagDoll_Parts.empty(),
            "the bomb test's dummy needs parts");
}

void CheckCarAndStand(const TestRoomController& room) {
    const Ref<TestRoomCar> car = room.testRoomCar;
    Require(car && car->GadgetConnector && car->ShieldConnector && car->Ram_Connector_L && car->Ram_Connector_R,
            "the test car needs its gadget, shield and two ram connectors");
    Require(room.Gun_RotatePlatform && !room.Gun_RotatePlatform->Guns.empty(),
            "the turret stand needs a gun connector");
    // A gap is reported once per missing place, with the same words, and the loop goes on.
    for (const Ref<Node>& place :
         {room.pointCarForTestGadget, room.pointCarForTestRam_Start, room.pointCarForTestRam_End_NearTarget,
          room.pointPlaceDrone, room.pointPlaceDroneForClonedDrone})
        Require(bool(place), "the test room is missing one of its five places");
    // The loop above reports missing places but does not stop, so both ends are tested again
    // before their positions are read. Forward means growing z: a start at the same z as the end
    // fails as well.
    if (room.pointCarForTestRam_Start && room.pointCarForTestRam_End_NearTarget)
        Require(room.pointCarForTestRam_Start->Position().z < room.pointCarForTestRam_End_NearTarget->Position().z,
                "the ram run must go forward: its start must lie before its end");
}

void CheckButtons(const TestRoomController& room) {
    for (const Ref<Button>& button : {room.btnStartTest, room.BtnStopVisual, room.BtnPlayAutoRotate,
                                      room.BtnStopAutoRotate, room.BtnRefresh, room.BtnTimeScale, room.BtnExit})
        Require(bool(button), "the test room is missing one of its seven buttons");
}

// Loads the room's scene and hands its controller to the three checks above. They take a
// reference, so a missing controller ends the rule early.
void CheckTestRoom(Session& session) {
    Scenes::Load(Game::GetSceneName(Game::Scenes::TestRoom));
    // Runs before the controller is asked for, so that the scene's objects have had two frames to
    // set themselves up.
    session.RunFrames(2);
    const Ref<TestRoomController> room = TestRoomController::Instance();
    if (!Require(bool(room), "\"testRoom_v2\" has no TestRoomController"))
        return;
    CheckTargets(*room);
    CheckCarAndStand(*room);
    CheckButtons(*room);
}

// Reads the configuration alone and loads no scene. The chain passes null along: an unknown ram
// gives no first upgrade, and that fails the same Require as a TimeReload of 0. Upgrade 0 is the
// one looked at, so the reload times of later upgrades do not count.
void CheckReloadingRam(Session&) {
    const Gadgets_RamsConfig::Ram* ram = Gadgets_RamsConfig::Instance().GetRam_ID(kReloadingRam);
    const Gadgets_RamsConfig::Ram::Upgrade* first = ram != nullptr ? ram->GetUpgrage(0) : nullptr;
    Require(first != nullptr && first->TimeReload > 0, "ram {} needs a reload time for the test room", kReloadingRam);
}

const Registered<Rule> kScene("scenes/test-room", {CheckTestRoom});
const Registered<Rule> kRam("config/test-room-ram", {CheckReloadingRam});

} // namespace
} // namespace gm::lab

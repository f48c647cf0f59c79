// The equipment list's folding kinds, its new-item highlight, and the window that points at a kind with no slot.

#include "engine/animation/animator.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Item = Gadgets_GetInfos::Types;

class EquipmentPanel : public GameTest {
protected:
    void Open() {
        Progress::game().CurrentCarId = 1;
        Progress::cars().GetCarInfo(1)->Buyed = true;
        Progress::game().Tutorial_CardsUpgrades_Compleate = true;
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
        ASSERT_TRUE(RunUntil([] {
            const Ref<Garage_Controller> garage = Garage_Controller::Instance();
            return garage && garage->LastOpennedCategory != CategrEnum::Types::none &&
                   !garage->UI->IsChangingCategory();
        }));
        person.Tap("categories/EQUIP");
        RunSeconds(1);
    }
    static Garage_UI_Equipment& panel() { return *Garage_Controller::Instance()->UI->Equipment; }
    static Garage_UI_Equipment_Category& turrets() { return *panel().EquipmentsTurrets; }

    Player person{*this};
};

TEST_F(EquipmentPanel, AFoldedKindHidesItsItemsAndASlotPressUnfoldsIt) {
    Open();
    person.Tap("fold_TURRETS");
    RunSeconds(0.3f);
    EXPECT_FALSE(turrets().IsShowed());
    EXPECT_FALSE(person.CanPress("turrets_1"));
    EXPECT_TRUE(turrets().Roll_Plus->IsActiveSelf());

    person.Tap("slot_Turrets_0");
    RunSeconds(1);
    EXPECT_TRUE(turrets().IsShowed());
    person.Tap("turrets_1");
    RunSeconds(0.5f);
    ASSERT_TRUE(turrets().InfoPanel->node().IsActiveSelf());

    person.Tap("slot_Turrets_0"); // brings the kind's header back into view
    RunSeconds(1);
    person.Tap("fold_TURRETS");
    RunSeconds(0.3f);
    EXPECT_FALSE(turrets().InfoPanel->node().IsActiveSelf()) << "folding closes the info";
    person.Tap("fold_TURRETS");
    RunSeconds(0.3f);
    person.Tap("turrets_1");
    RunSeconds(0.3f);
    EXPECT_TRUE(turrets().InfoPanel->node().IsActiveSelf()) << "the fold forgot the selection";
}

TEST_F(EquipmentPanel, AnUnlockedItemIsHighlightedOnTheFirstOpeningOnly) {
    Progress::gadgets().GetGun(2)->Locked = false;
    Open();
    const Ref<Garage_UI_Equipment_But> shotgun = turrets().ButtonOf(2);
    EXPECT_TRUE(shotgun->Marker_New_HighLightGO->IsActiveSelf());
    EXPECT_FALSE(turrets().ButtonOf(3)->Marker_New_HighLightGO->IsActiveSelf()) << "still locked";
    person.Tap("categories/UPGRADE");
    RunSeconds(1);
    person.Tap("categories/EQUIP");
    RunSeconds(1);
    EXPECT_FALSE(shotgun->Marker_New_HighLightGO->IsActiveSelf());
}

TEST_F(EquipmentPanel, FittingWithNoSlotPointsAtThatKindsSlotsForAWhile) {
    Progress::gadgets().GetGun(1)->Buyed = true;
    Open();
    person.Tap("turrets_1");
    RunSeconds(0.3f);
    person.Tap("FIT");
    RunSeconds(0.3f);
    EXPECT_TRUE(panel().NoSlots_Window->GetBool("is_ON"));
    EXPECT_TRUE(panel().arrowToSlotsAnimator->GetBool("is_TURRETS"));
    EXPECT_FALSE(panel().arrowToSlotsAnimator->GetBool("is_RAMS"));
    RunSeconds(3.5f);
    EXPECT_TRUE(panel().arrowToSlotsAnimator->GetBool("is_OFF"));
    EXPECT_FALSE(panel().NoSlots_Window->GetBool("is_ON"));
}

// The library folds its kinds the same way, and its info stands right under the pressed item's line.
TEST_F(EquipmentPanel, TheLibraryInfoFollowsThePressedLineAndAFoldForgetsIt) {
    Open();
    person.Tap("categories/LIBRARY");
    RunSeconds(1);
    const Garage_UI_Library_Equipment_Category& gadgets = *Garage_Controller::Instance()->UI->Library->Categories[0];
    person.Tap("library_Gadget_3"); // on the second line
    RunSeconds(0.3f);
    const Node& info = gadgets.infoPanel->node();
    ASSERT_TRUE(info.IsActiveSelf());
    EXPECT_EQ(info.SiblingIndex(), gadgets.lines[1]->SiblingIndex() + 1);
    person.Tap("library_Gadget_6"); // on the first
    RunSeconds(0.3f);
    EXPECT_EQ(info.SiblingIndex(), gadgets.lines[0]->SiblingIndex() + 1);

    person.Drag({1038, 450}, {1038, 150}, 0.3f); // back up to the kind's header
    RunSeconds(0.8f);
    person.Tap("fold_GADGETS");
    RunSeconds(0.3f);
    EXPECT_FALSE(info.IsActiveSelf());
    EXPECT_FALSE(person.CanPress("library_Gadget_6"));
    person.Tap("fold_GADGETS");
    RunSeconds(0.3f);
    person.Tap("library_Gadget_6");
    RunSeconds(0.3f);
    EXPECT_TRUE(info.IsActiveSelf()) << "the fold forgot the choice, so one press shows it again";
}

} // namespace
} // namespace gm

// The equipment list's folding kinds, its new-item highlight, and the window that points at a kind with no slot.

#include "engine/animation/animator.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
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

} // namespace
} // namespace gm

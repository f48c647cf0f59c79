// The equipment list's folding kinds, its new-item highlight, and the window that points at a kind with no slot.

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/widget.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "tests/gameplay/garage/garage_fixture.h"

namespace gm {
namespace {

using Item = Gadgets_GetInfos::Types;

class EquipmentPanel : public GarageFixture {
protected:
    void Open() {
        OpenGarage();
        Tab("EQUIP");
    }
    static Garage_UI_Equipment& panel() { return *garage().UI->Equipment; }
    static Garage_UI_Equipment_Category& turrets() { return *panel().EquipmentsTurrets; }
    // The library's list is dragged along until the widget shows in it, toward the end first and then back.
    void TapInLibrary(const std::string& widget) {
        constexpr float kTop = 450, kBottom = 150; // screen units from the bottom, within the list
        for (int drag = 0; drag < 10 && !person.CanPress(widget); ++drag) {
            const bool towardEnd = drag < 5;
            person.Drag({1038, towardEnd ? kBottom : kTop}, {1038, towardEnd ? kTop : kBottom}, 0.3f);
            RunSeconds(0.6f);
        }
        person.Tap(widget);
    }
};

TEST_F(EquipmentPanel, AFoldedKindHidesItsItemsAndASlotPressUnfoldsIt) {
    Open();
    person.Tap("slot_Turrets_0"); // the turrets come into view
    RunSeconds(1);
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

// Every kind's items fill lines of three, in catalogue order; only the last line in use is closed off.
TEST_F(EquipmentPanel, ItemsFillLinesOfThreeAndTheLastLineClosesTheKind) {
    Open();
    for (const Item kind : {Item::Gadgets, Item::Rams, Item::Turrets, Item::Drones, Item::Bombs}) {
        const Garage_UI_Equipment_Category& category = *panel().CategoryOf(kind);
        const int count = Gadgets_GetInfos::Instance().GetCount(kind);
        const int used = (count + 2) / 3;
        ASSERT_GE(std::ssize(category.Lines), used) << EnumName(kind);
        for (int line = 0; line < used; ++line) {
            const Garage_UI_Equipment_LineButs& row = *category.Lines[static_cast<std::size_t>(line)];
            const bool last = line == used - 1;
            EXPECT_EQ(row.Connector_End->IsActiveSelf(), last) << EnumName(kind) << " line " << line;
            EXPECT_EQ(row.Connector_Line->IsActiveSelf(), !last) << EnumName(kind) << " line " << line;
            for (int i = 0; i < 3; ++i) {
                const int index = line * 3 + i;
                const Garage_UI_Equipment_But& button = *row.Buts[static_cast<std::size_t>(i)];
                ASSERT_EQ(button.node().IsActiveSelf(), index < count) << EnumName(kind) << " item " << index;
                if (index < count)
                    EXPECT_EQ(button.ID, Gadgets_GetInfos::Instance().GetID_byIndex(kind, index));
            }
        }
    }
}

TEST_F(EquipmentPanel, AnUnlockedItemIsHighlightedOnTheFirstOpeningOnly) {
    Progress::gadgets().GetGun(2)->Locked = false;
    Open();
    const Ref<Garage_UI_Equipment_But> shotgun = turrets().ButtonOf(2);
    EXPECT_TRUE(shotgun->Marker_New_HighLightGO->IsActiveSelf());
    EXPECT_FALSE(turrets().ButtonOf(3)->Marker_New_HighLightGO->IsActiveSelf()) << "still locked";
    Tab("TUNING");
    Tab("EQUIP");
    EXPECT_FALSE(shotgun->Marker_New_HighLightGO->IsActiveSelf());
}

// At that tutorial step the list opens the lock of gadget 6 alone, while the info offers any kind's item 6 for sale.
TEST_F(EquipmentPanel, TheTutorialsItemOpensForItsStepWhateverItsStars) {
    Progress::game().Tutorial_StateID = tutorial::kNewGadget;
    Progress::game().Stars = 0;
    Open();
    EXPECT_FALSE(panel().EquipmentsGadgets->ButtonOf(6)->LockAnimator->GetBool("is_LOCKED"));
    EXPECT_TRUE(turrets().ButtonOf(6)->LockAnimator->GetBool("is_LOCKED")) << "a turret is not the tutorial's";
    turrets().OnPressButton(6, 1, false);
    EXPECT_TRUE(turrets().InfoPanel->Buy_But->node().IsActiveSelf());
    EXPECT_FALSE(turrets().InfoPanel->BuyInActive_But->node().IsActiveSelf());
}

TEST_F(EquipmentPanel, ABoughtItemIsNewNoLonger) {
    Progress::gadgets().GetGun(2)->Locked = false;
    Open();
    const Ref<Garage_UI_Equipment_But> shotgun = turrets().ButtonOf(2);
    ASSERT_TRUE(shotgun->Marker_New_HighLightGO->IsActiveSelf());
    Progress::gadgets().GetGun(2)->Buyed = true;
    turrets().OnItemBuy(2);
    EXPECT_FALSE(shotgun->Marker_New_HighLightGO->IsActiveSelf());
}

TEST_F(EquipmentPanel, FittingWithNoSlotPointsAtThatKindsSlotsForAWhile) {
    Progress::gadgets().GetGun(1)->Buyed = true;
    Open();
    person.Tap("slot_Turrets_0"); // shut, but it still brings the turrets into view
    RunSeconds(1);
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

// The chosen item's info leads on to the line below it, and under the last line it leads nowhere.
TEST_F(EquipmentPanel, TheInfoLeadsOnToTheNextLineButNotUnderTheLast) {
    Open();
    const Gadgets_GetInfos& catalogue = Gadgets_GetInfos::Instance();
    const int count = catalogue.GetCount(Item::Turrets);
    ASSERT_GT(count, 3);
    const Node& stem = *turrets().InfoPanel->Connector_Line;
    turrets().OnPressButton(catalogue.GetID_byIndex(Item::Turrets, 0), 0, false);
    EXPECT_TRUE(stem.IsActiveSelf());
    turrets().OnPressButton(catalogue.GetID_byIndex(Item::Turrets, count - 1), (count - 1) / 3, true);
    EXPECT_FALSE(stem.IsActiveSelf());
}

// The library folds its kinds the same way, and its info stands right under the pressed item's line.
TEST_F(EquipmentPanel, TheLibraryInfoFollowsThePressedLineAndAFoldForgetsIt) {
    Open();
    Tab("LIBRARY");
    const Garage_UI_Library_Equipment_Category& gadgets = *garage().UI->Library->equipmentsGadgets;
    person.Tap("library_Gadget_3"); // on the second line
    RunSeconds(0.3f);
    const Node& info = gadgets.infoPanel->node();
    ASSERT_TRUE(info.IsActiveSelf());
    EXPECT_EQ(info.SiblingIndex(), gadgets.lines[1]->node().SiblingIndex() + 1);
    EXPECT_EQ(gadgets.infoPanel->connectorLine->IsActiveSelf(), !gadgets.lines[1]->IsLastLine());
    person.Tap("library_Gadget_6"); // on the first
    RunSeconds(0.3f);
    EXPECT_EQ(info.SiblingIndex(), gadgets.lines[0]->node().SiblingIndex() + 1);
    EXPECT_TRUE(gadgets.infoPanel->connectorLine->IsActiveSelf()) << "a line follows the first";
    for (const auto& button : gadgets.Buttons()) {
        if (button->node().IsActive())
            EXPECT_EQ(button->StateAnimator->IsIn("equipment_UNLOCKED_ACTIVE"), button->ID == 6) << button->ID;
    }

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

// The lowest point of what stands on a holder, in the world.
float LowestPointOn(const Node& holder) {
    float lowest = std::numeric_limits<float>::infinity();
    for (const Ref<MeshRenderer>& look : holder.GetAllInChildren<MeshRenderer>())
        lowest = std::min(lowest, look->WorldBounds().Min.y);
    return lowest;
}

// Each item and each alien is pressed in the library, one kind unfolded at a time, and rests on the stand; a gadget or
// a ram is shown out, in its "online" state, and no model is set what it does not read.
TEST_F(EquipmentPanel, EveryItemAndAlienShowsOnTheLibraryStand) {
    using Visual = Garage_UI_Library::GarageLibraryVisualizeType;
    constexpr const char* kFolds[] = {"GADGETS", "RAMS", "TURRETS", "DRONES", "BOMBS", "ALIENS"};
    std::vector<std::string> unheard;
    Animator::OnUnheard = [&](const Animator& animator, AnimId, Animator::Unheard) {
        unheard.push_back(animator.Describe());
    };
    const struct Unhear {
        ~Unhear() { Animator::OnUnheard = nullptr; }
    } unhear;
    Open();
    Tab("LIBRARY");
    for (const char* fold : kFolds) {
        TapInLibrary(std::string("fold_") + fold);
        RunSeconds(0.4f);
    }
    const Garage_Library& stand = *FindComponent<Garage_Library>();
    for (int kind = 1; kind <= static_cast<int>(Visual::Enemy); ++kind) {
        const std::string fold = std::string("fold_") + kFolds[kind - 1];
        TapInLibrary(fold);
        RunSeconds(0.4f);
        for (int index = 0; index < Garage_UI_Library::CountOf(kind); ++index) {
            const int id = Garage_UI_Library::IdAt(kind, index);
            const std::string button = fmt::format("library_{}_{}", EnumName(static_cast<Visual>(kind)), id);
            TapInLibrary(button);
            RunSeconds(1.2f);
            EXPECT_EQ(stand.ShownKind(), kind) << button;
            EXPECT_EQ(stand.ShownId(), id) << button;
            // Drones hover; the black hole's bomb has a swirl round it.
            const float gap = LowestPointOn(*stand.PlaceHolderOf(kind, id)) - stand.node().Position().y;
            if (kind == static_cast<int>(Visual::Drone))
                EXPECT_NEAR(gap, 0.45f, 0.25f) << button << " does not hover just over the stand";
            else if (kind != static_cast<int>(Visual::Bomb) || id != static_cast<int>(Pool::Bomb::blackWhole_bomb7))
                EXPECT_NEAR(gap, 0, 0.25f) << button << " does not rest on the stand";
            if (kind == static_cast<int>(Visual::Gadget) || kind == static_cast<int>(Visual::Ram)) {
                const Ref<Animator> look = stand.PlaceHolderOf(kind, id)->GetInChildren<Animator>();
                ASSERT_TRUE(look) << button;
                EXPECT_TRUE(look->IsIn("online")) << button;
            }
        }
        TapInLibrary(fold);
        RunSeconds(0.4f);
    }
    EXPECT_THAT(unheard, testing::IsEmpty());
}

// The list sets off toward the chosen item's info on the frame after the press, in the equipment and the library.
TEST_F(EquipmentPanel, TheListSetsOffTowardTheChosenInfoOnTheNextFrame) {
    Open();
    person.Tap("slot_Bombs_0");
    RunSeconds(1.5f);
    ASSERT_FALSE(panel().ScrollController->IsScrollingToItem());
    person.Tap("bombs_1");
    EXPECT_FALSE(panel().ScrollController->IsScrollingToItem()) << "the info is laid out first";
    RunFrames(1);
    EXPECT_TRUE(panel().ScrollController->IsScrollingToItem());

    Tab("LIBRARY");
    const Garage_ScrollController& library = *garage().UI->Library->scrollController;
    RunSeconds(1.5f);
    person.Tap("library_Gadget_2");
    EXPECT_FALSE(library.IsScrollingToItem());
    RunFrames(1);
    EXPECT_TRUE(library.IsScrollingToItem());
}

// However far down its kind is, and however the kinds above are folded, a chosen item's info comes into view.
TEST_F(EquipmentPanel, TheChosenItemsInfoIsBroughtIntoView) {
    Open();
    person.Tap("slot_Bombs_0");
    RunSeconds(1.5f);
    person.Tap("bombs_1");
    RunSeconds(1.5f);
    EXPECT_TRUE(person.CanPress("BOMBS/info/column/buttons/TEST"));

    Tab("LIBRARY");
    for (const char* kind : {"GADGETS", "RAMS", "TURRETS", "DRONES", "BOMBS"}) {
        person.Tap(std::string("fold_") + kind);
        RunSeconds(0.4f);
    }
    person.Tap("library_Enemy_1");
    RunSeconds(1.5f);
    const Widget& info = *garage().UI->Library->enemies->infoPanel->node().Get<Widget>();
    const Rect view = garage().UI->Library->scrollController->scroll->node().Get<Widget>()->ScreenRect();
    EXPECT_TRUE(view.Contains(info.ScreenPosition()));
}

} // namespace
} // namespace gm

// The list's folding kinds, the new-item highlight and the no-slot window with its arrow to the slots.

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/equipment/list_layout.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/save/progress_equipment.h"

namespace gm {
namespace {

// How long the arrow stays up. The window itself is up a few frames longer, because NoSlots waits
// a frame between its steps on either side of this pause.
constexpr float kNoSlotsSeconds = 3;

// The arrow's boolean for each kind.
constexpr std::pair<EquipKind, std::string_view> kArrows[] = {{EquipKind::Bombs, garage_anim::kIsBombs},
                                                              {EquipKind::Turrets, garage_anim::kIsTurrets},
                                                              {EquipKind::Drones, garage_anim::kIsDrones},
                                                              {EquipKind::Rams, garage_anim::kIsRams},
                                                              {EquipKind::Gadgets, garage_anim::kIsGadgets}};

} // namespace

// The map clears an item's lock when the stars reach it; the first opening of the list after that shows it off.
void Garage_UI_Equipment_But::OnOpenEquipments() {
    if (!Marker_New_HighLightGO)
        return;
    // Starts from off at each opening, so a highlight lit at one opening is gone at the next.
    Marker_New_HighLightGO->SetActive(false);
    Progress::AbstractGadget* record = Gadgets_GetInfos::GetRecord(_type, ID);
    if (record == nullptr || record->Locked || record->IsShowedMarkerNewHighLight)
        return;
    Marker_New_HighLightGO->SetActive(true);
    // The flag lives in the item's record and not on the button, so setting the button up again
    // does not bring the highlight back.
    record->IsShowedMarkerNewHighLight = true;
}

void Garage_UI_Equipment_Category::OnEnable() {
    // Pairs with OnDisable, which clears the presses. The fold state is applied again here so that
    // the lines and marks agree with _showed.
    _presses.Listen(this, {{Header, &Garage_UI_Equipment_Category::HideButtonPress}});
    ShowFoldState();
}

void Garage_UI_Equipment_Category::OnOpenEquipments() {
    for (const Ref<Garage_UI_Equipment_But>& button : Buttons()) {
        if (button->node().IsActiveSelf())
            button->OnOpenEquipments();
    }
}

// Folding forgets the chosen item; unfolding brings every lock up to date.
void Garage_UI_Equipment_Category::HideButtonPress() {
    // The flag flips before ShowFoldState, which reads it to choose the lines and the mark.
    _showed = !_showed;
    ShowFoldState();
    if (!_showed) {
        InfoPanel->Hide();
        // -1 stands for no chosen item.
        _currentId = -1;
    } else {
        ReInitStates();
    }
}

// Goes through the header's press handler, so the locks are refreshed as well. A kind that is
// already unfolded is left alone, since the same call would fold it.
void Garage_UI_Equipment_Category::ShowEquipments() {
    if (!_showed)
        HideButtonPress();
}

void Garage_UI_Equipment_Category::ShowFoldState() {
    // Rounds up, so a partly filled line counts: 7 items give (7 + 2) / 3 = 3 lines, 6 give 8 / 3
    // = 2, and an empty kind gives 0.
    const int used = (Gadgets_GetInfos::Instance().GetCount(_type) + kPerLine - 1) / kPerLine;
    ShowFold(Lines, used, _showed, Roll_Minus, Roll_Plus);
}

Ref<Node> Garage_UI_Equipment_Category::LineOf(int id) const {
    for (const Ref<Garage_UI_Equipment_LineButs>& line : Lines) {
        for (const Ref<Garage_UI_Equipment_But>& button : line->Buts) {
            // An unused button still has some ID, 0 by default, so a match counts only on a button
            // that is switched on.
            if (button->ID == id && button->node().IsActiveSelf())
                return line->node();
        }
    }
    return nullptr;
}

void Garage_UI_Equipment_Category::SetTutorialListener(Action<int> onPress) {
    // One listener is held at a time; a second call replaces the first.
    _tutorialActive = true;
    OnPress = std::move(onPress);
}

// The kind with something to buy or fit comes into view first.
void Garage_UI_Equipment::OnOpenEquipments() {
    const Ref<Garage_UI_MarkersController> markers = GaragePanel(&Garage_UI::MarkersController);
    // The markers are refreshed before FirstKindWithMarker is asked below. Without a markers
    // controller the highlights still run and the list does not scroll.
    if (markers)
        markers->ReInit();
    for (const EquipKind type :
         {EquipKind::Gadgets, EquipKind::Rams, EquipKind::Turrets, EquipKind::Drones, EquipKind::Bombs})
        CategoryOf(type)->OnOpenEquipments();
    if (markers && markers->FirstKindWithMarker() != EquipKind::none)
        ScrollToGadgetsByEnub(markers->FirstKindWithMarker());
}

void Garage_UI_Equipment::ReInitAllEquipmentsInfo() {
    for (const EquipKind type :
         {EquipKind::Bombs, EquipKind::Drones, EquipKind::Gadgets, EquipKind::Rams, EquipKind::Turrets})
        CategoryOf(type)->InfoPanel->ReInit();
}

// A second request while the window is up starts it again.
void Garage_UI_Equipment::NoSlotsWindow_Show(EquipKind type) {
    if (_noSlotsCoroutine.IsRunning()) {
        StopRoutine(_noSlotsCoroutine);
        // The stopped routine never reaches its own closing steps, so the arrow is put away here.
        // The new run lifts "off" a frame later and points at its own kind.
        if (arrowToSlotsAnimator)
            arrowToSlotsAnimator->SetBool(garage_anim::kIsOff, true);
    }
    _noSlotsCoroutine = StartRoutine(NoSlots(type));
}

Routine Garage_UI_Equipment::NoSlots(EquipKind type) {
    NoSlots_Window->SetBool(garage_anim::kIsOn, true);
    co_await NextFrame();
    if (arrowToSlotsAnimator) {
        // Every kind's boolean is cleared first, so an arrow left from an earlier request cannot
        // stay on beside the new one.
        for (const auto& [kind, name] : kArrows)
            arrowToSlotsAnimator->SetBool(name, false);
        arrowToSlotsAnimator->SetBool(garage_anim::kIsOff, false);
    }
    co_await NextFrame();
    // A kind that is not in kArrows lights no arrow, yet the window still opens and closes.
    for (const auto& [kind, name] : kArrows) {
        if (arrowToSlotsAnimator && kind == type)
            arrowToSlotsAnimator->SetBool(name, true);
    }
    co_await Seconds(kNoSlotsSeconds);
    if (arrowToSlotsAnimator)
        arrowToSlotsAnimator->SetBool(garage_anim::kIsOff, true);
    // The arrow gets its "off" one frame before the window starts to close.
    co_await NextFrame();
    NoSlots_Window->SetBool(garage_anim::kIsOn, false);
}

} // namespace gm

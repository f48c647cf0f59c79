// The list's folding kinds, the new-item highlight and the no-slot window with its arrow to the slots.

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/equipment/list_layout.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/save/progress_equipment.h"

namespace gm {
namespace {

constexpr float kNoSlotsSeconds = 3;

// The arrow's boolean for each kind.
constexpr std::pair<EquipKind, const char*> kArrows[] = {{EquipKind::Bombs, "is_BOMBS"},
                                                         {EquipKind::Turrets, "is_TURRETS"},
                                                         {EquipKind::Drones, "is_DRONES"},
                                                         {EquipKind::Rams, "is_RAMS"},
                                                         {EquipKind::Gadgets, "is_GADGETS"}};

} // namespace

// The map clears an item's lock when the stars reach it; the first opening of the list after that shows it off.
void Garage_UI_Equipment_But::OnOpenEquipments() {
    if (!Marker_New_HighLightGO)
        return;
    Marker_New_HighLightGO->SetActive(false);
    Progress::AbstractGadget* record = Gadgets_GetInfos::GetRecord(_type, ID);
    if (record == nullptr || record->Locked || record->IsShowedMarkerNewHighLight)
        return;
    Marker_New_HighLightGO->SetActive(true);
    record->IsShowedMarkerNewHighLight = true;
}

void Garage_UI_Equipment_Category::OnEnable() {
    if (Header)
        Header->OnClick.Add(this, &Garage_UI_Equipment_Category::HideButtonPress);
    ShowFoldState();
}

void Garage_UI_Equipment_Category::OnDisable() {
    if (Header)
        Header->OnClick.Remove(this, &Garage_UI_Equipment_Category::HideButtonPress);
}

void Garage_UI_Equipment_Category::OnOpenEquipments() {
    for (const Ref<Garage_UI_Equipment_But>& button : Buttons()) {
        if (button->node().IsActiveSelf())
            button->OnOpenEquipments();
    }
}

// Folding forgets the chosen item; unfolding brings every lock up to date.
void Garage_UI_Equipment_Category::HideButtonPress() {
    _showed = !_showed;
    ShowFoldState();
    if (!_showed) {
        InfoPanel->Hide();
        _currentId = -1;
    } else {
        ReInitStates();
    }
}

void Garage_UI_Equipment_Category::ShowEquipments() {
    if (!_showed)
        HideButtonPress();
}

void Garage_UI_Equipment_Category::ShowFoldState() {
    const int used = (Gadgets_GetInfos::Instance().GetCount(_type) + kPerLine - 1) / kPerLine;
    ShowFold(Lines, used, _showed, Roll_Minus, Roll_Plus);
}

Ref<Node> Garage_UI_Equipment_Category::LineOf(int id) const {
    for (const Ref<Garage_UI_Equipment_LineButs>& line : Lines) {
        for (const Ref<Garage_UI_Equipment_But>& button : line->Buts) {
            if (button->ID == id && button->node().IsActiveSelf())
                return line->node();
        }
    }
    return nullptr;
}

void Garage_UI_Equipment_Category::SetTutorialListener(Action<int> onPress) {
    _tutorialActive = true;
    OnPress = std::move(onPress);
}

// The kind with something to buy or fit comes into view first.
void Garage_UI_Equipment::OnOpenEquipments() {
    const Ref<Garage_UI_MarkersController> markers = GaragePanel(&Garage_UI::MarkersController);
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
        if (arrowToSlotsAnimator)
            arrowToSlotsAnimator->SetBool("is_OFF", true);
    }
    _noSlotsCoroutine = StartRoutine(NoSlots(type));
}

Routine Garage_UI_Equipment::NoSlots(EquipKind type) {
    NoSlots_Window->SetBool("is_ON", true);
    co_await NextFrame();
    if (arrowToSlotsAnimator) {
        for (const auto& [kind, name] : kArrows)
            arrowToSlotsAnimator->SetBool(name, false);
        arrowToSlotsAnimator->SetBool("is_OFF", false);
    }
    co_await NextFrame();
    for (const auto& [kind, name] : kArrows) {
        if (arrowToSlotsAnimator && kind == type)
            arrowToSlotsAnimator->SetBool(name, true);
    }
    co_await Seconds(kNoSlotsSeconds);
    if (arrowToSlotsAnimator)
        arrowToSlotsAnimator->SetBool("is_OFF", true);
    co_await NextFrame();
    NoSlots_Window->SetBool("is_ON", false);
}

} // namespace gm

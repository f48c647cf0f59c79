/*
 * Runs the garage's equipment list, from the rows of item buttons to the writing of the car's
 * slots. A press on an item reaches its category, which opens the info panel under that row; the
 * panel's buy, equip and unequip buttons call back into the category. The category chooses a slot
 * and hands over to EquipGadget, which updates the saved record first and then everything drawn
 * from it. When no open slot is free, the slots are armed for a swap, and the chosen one comes
 * back through OnSwap. One delayer, shared by all kinds, spaces out fits and removals.
 */
#include "gameplay/garage/equipment/garage_ui_equipment.h"

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/config/equipment_item.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_equipment_display.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/equipment/garage_ui_slots.h"
#include "gameplay/garage/equipment/list_layout.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_rotate_obj_with_touch.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/lowercase.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/top_pane_calls.h"
#include "gameplay/save/purse.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

constexpr Color kShort{1, 0, 0, 1};
constexpr float kInfoLead = 250; // units from the view's top to the middle of the info shown

Gadgets_GetInfos& Catalogue() {
    return Gadgets_GetInfos::Instance();
}

// Null when the garage has no platform, so callers test the result before reaching into the car.
Ref<Car_Player> GarageCar() {
    const Ref<Garage_CarPlatform> platform = Garage_Controller::Part(&Garage_Controller::CarPlatform);
    return platform ? platform->CarPlayer : nullptr;
}

// Turret fits and removals are turned away while this holds, because the platform is still
// remounting its guns.
bool TurretsRebuilding() {
    const Ref<Car_Player> car = GarageCar();
    return car && car->TopGunPlatform && car->TopGunPlatform->IsReInitingGuns();
}

bool DrivenCarHolds(EquipKind type, int id) {
    Progress::Cars::Car* car = Progress::cars().GetCurrentCar();
    return car != nullptr && equip_slots::Holds(*car, type, id);
}

bool IsTutorialItem(int id) {
    // The id and the tutorial state must both match, so the exception ends as soon as the state
    // moves on.
    return id == tutorial::kGadget && Progress::game().Tutorial_StateID == tutorial::kNewGadget;
}

int ConfiguredNeed(EquipKind type, int id) {
    const EquipmentItem* item = Gadgets_GetInfos::GetItem(type, id);
    // An item without a configuration entry asks for 0 stars and so counts as unlocked.
    return item != nullptr ? item->NeedStarsToUnlock : 0;
}

// The info panel offers the tutorial's item for sale whatever its kind...
int NeedStars(EquipKind type, int id) {
    // Returning the player's own count makes the test "stars >= need" hold whatever they have:
    // with 4 stars the need is 4, with 0 it is 0.
    return IsTutorialItem(id) ? Progress::game().Stars : ConfiguredNeed(type, id);
}

// ...while the list opens the lock of the tutorial's gadget alone.
int NeedStarsOnList(EquipKind type, int id) {
    return type == EquipKind::Gadgets ? NeedStars(type, id) : ConfiguredNeed(type, id);
}

} // namespace

// The lock remembers one kind, the last one locked. Any other kind passes at once, even while the
// wait is running.
bool DelayerEquipmantPress::IsCanChangeEquipmantByType(EquipKind type) const {
    return type != _lastEquipmantType || _isCanChangeEquipmant;
}

void DelayerEquipmantPress::LockPressEquipmant(EquipKind type) {
    _isCanChangeEquipmant = false;
    // Each lock starts the count again, so the full wait runs from the latest accepted press.
    _currentFrame = 0;
    _lastEquipmantType = type;
}

void DelayerEquipmantPress::OnPhysicsStep() {
    if (_isCanChangeEquipmant)
        return;
    // Counted in physics steps, not drawn frames. The count must exceed the limit: with a limit of
    // 10 the lock lifts on the 11th step.
    if (++_currentFrame > maxCountFrameToCanEquipUnEquip)
        _isCanChangeEquipmant = true;
}

void Garage_UI_Equipment_But::Press() {
    if (OnPress)
        OnPress(ID);
}

void Garage_UI_Equipment_But::Init(EquipKind type, int id, Action<int> onPress) {
    _type = type;
    ID = id;
    But->node().SetName(Lowercase(std::string(EnumName(type))) + "_" + ToText(id)); // "turrets_3", for scripts
    OnPress = std::move(onPress);
    InitButton(Bind(this, &Garage_UI_Equipment_But::Press), {}, {}, {});
    Ico->SetSprite(Catalogue().GetIco(type, id));
    node().SetActive(true);
    // The highlight is cleared on every fill, in line with Category::Init, which also closes the
    // info panel.
    SetSelected(false);
    ReInitState();
    UpdateMarkerEquiped();
}

// The star lock opens with an animation once per item, ever.
void Garage_UI_Equipment_But::ReInitState() {
    const int need = NeedStarsOnList(_type, ID);
    LockStateByStarsGO->SetActive(true);
    TxtNeedCountStarsToUnlock->SetText(ToText(need));
    // Both flags go back to the locked state first, so the outcome depends only on the present
    // star count and not on what the button showed before.
    LockAnimator->SetBool(garage_anim::kIsLocked, true);
    LockAnimator->SetBool(garage_anim::kIsNew, false);
    // Reaching the number exactly is enough: a need of 12 opens at 12 stars.
    if (Progress::game().Stars >= need) {
        if (!Catalogue().IsPlayedAnimUnlocking(_type, ID)) {
            LockAnimator->SetBool(garage_anim::kIsNew, true);
            // Recorded as soon as the animation is asked for, so the next refresh, such as the one
            // after a purchase, opens the lock without kIsNew.
            Catalogue().SetPlayedAnimUnlocking(_type, ID, true);
        }
        LockAnimator->SetBool(garage_anim::kIsLocked, false);
    }
    // Ownership is drawn by StateAnimator and the star lock by LockAnimator, so an item can be
    // past its star lock and still show as not bought.
    const bool bought = Catalogue().GetBuyed(_type, ID);
    StateAnimator->SetBool(garage_anim::kIsLocked, !bought);
    StateAnimator->SetBool(garage_anim::kIsStars, bought);
    // Bought, it is the player's own and new no longer.
    if (bought && Marker_New_HighLightGO)
        Marker_New_HighLightGO->SetActive(false);
}

void Garage_UI_Equipment_But::UpdateMarkerEquiped() {
    // The answer is kept in IsEquiped, which the category's IsEquiped reads; it is as fresh as the
    // last marker update, so a change to a slot has to be followed by one.
    IsEquiped = DrivenCarHolds(_type, ID);
    Marker_Equiped->SetActive(IsEquiped);
}

void Garage_UI_Equipment_But::SetSelected(bool selected) {
    StateAnimator->SetBool(garage_anim::kIsActive, selected);
}

void Garage_UI_Equipment_But::SetStatusMarkerNew(bool state) {
    Marker_New->SetActive(state);
}

void Garage_UI_Equipment_Info::OnEnable() {
    _presses.Listen(this, {{Buy_But, &Garage_UI_Equipment_Info::BuyPress},
                           {Equip_But, &Garage_UI_Equipment_Info::EquipPress},
                           {UnEquip_But, &Garage_UI_Equipment_Info::UnEquipPress},
                           {But_Go_To_Test_Room, &Garage_UI_Equipment_Info::GoToTestRoom}});
}

void Garage_UI_Equipment_Info::Show(EquipKind type, int id, Action<int> onBuy, Action<int> onChengItem,
                                    Action<int> onUnEquipPress, bool lastLine) {
    // One panel serves the whole category, so the item and its callbacks are replaced on each
    // opening, before ReInit draws from them.
    _type = type;
    _id = id;
    OnBuy = std::move(onBuy);
    OnChengItem = std::move(onChengItem);
    OnUnEquipPress = std::move(onUnEquipPress);
    node().SetActive(true);
    if (Connector_Line)
        Connector_Line->SetActive(!lastLine);
    ReInit();
}

void Garage_UI_Equipment_Info::Hide() {
    node().SetActive(false);
}

void Garage_UI_Equipment_Info::ReInit() {
    // A marker refresh reaches the panels of all categories, including those that have not been
    // opened yet and have no item to draw.
    if (_type == EquipKind::none)
        return;
    // The price is taken once and kept, so BuyPress checks and charges the same amounts that
    // SetInfo put on screen.
    const Prices price = Catalogue().BuyPrice(_type, _id);
    _priceAlloy = price.Alloy;
    _priceChems = price.Chems;
    _priceEnergycell = price.Energycell;
    _priceElectronics = price.Electronics;
    _priceRuby = price.Ruby;
    SetInfo();
}

Prices Garage_UI_Equipment_Info::Price() const {
    Prices price;
    price.Alloy = _priceAlloy;
    price.Chems = _priceChems;
    price.Energycell = _priceEnergycell;
    price.Electronics = _priceElectronics;
    price.Ruby = _priceRuby;
    return price;
}

void Garage_UI_Equipment_Info::SetBtnState_Equip(bool on, bool mastOff) {
    // For an item that is not owned neither button makes sense, whatever `on` says.
    if (mastOff) {
        Equip_But->node().SetActive(false);
        UnEquip_But->node().SetActive(false);
        return;
    }
    Equip_But->node().SetActive(on);
    // Bombs get no unequip button: a fitted bomb is changed by fitting another. For the other
    // kinds it appears when the item is owned and already on the car.
    UnEquip_But->node().SetActive(_type != EquipKind::Bombs && !on && Catalogue().GetBuyed(_type, _id));
}

bool Garage_UI_Equipment_Info::CurrencysEnough() const {
    return CanAfford(Progress::game(), Price());
}

void Garage_UI_Equipment_Info::SetInfo() {
    Name_Text->SetKey(Catalogue().GetName(_type, _id));
    Description_Text->SetKey(Catalogue().GetDescription(_type, _id));
    const bool bought = Catalogue().GetBuyed(_type, _id);
    PricesObj->SetActive(!bought);
    Buy_But->node().SetActive(!bought);
    SetBtnState_Equip(bought && !DrivenCarHolds(_type, _id), !bought);
    const Progress::Game& held = Progress::game();
    const Ref<Label> texts[] = {Currency1_Alloy_Text, Currency2_Chems_Text, Currency3_Energycell_Text,
                                Currency4_Electronics_Text, Currency5_Ruby_Text}; // in the order of kCoins
    const auto amounts = Amounts(Price(), held);
    for (size_t i = 0; i < amounts.size(); ++i) {
        // The label's parent is switched, so a currency the price does not ask for disappears as a
        // whole entry and not just as a number.
        texts[i]->node().Parent()->SetActive(amounts[i].Asked >= 1);
        texts[i]->SetText(ToText(amounts[i].Asked));
        texts[i]->Tint = amounts[i].Short() ? kShort : Color::White;
    }
    const bool starsEnough = held.Stars >= NeedStars(_type, _id);
    // At most one of the two buy buttons is visible: the live one when the stars suffice, the
    // inactive one when they do not, and neither once the item is owned.
    Buy_But->node().SetActive(!bought && starsEnough);
    Buy_But->SetInteractable(true);
    BuyInActive_But->node().SetActive(!bought && !starsEnough);
}

void Garage_UI_Equipment_Info::BuyPress() {
    // Guards the payment: a further press on an item already bought charges nothing.
    if (Catalogue().GetBuyed(_type, _id))
        return;
    // Nothing has been charged at this point; a player who is short of any currency is taken to
    // the resources section of the shop.
    if (!CurrencysEnough()) {
        top_pane::OpenShop(Map_PremiumShop::Sections::resources);
        return;
    }
    // The order matters: the price is paid, the item is marked as bought, and only then is the
    // panel redrawn, because SetInfo reads both the purse and the bought state.
    Pay(Progress::game(), Price());
    top_pane::RefreshCounters();
    Catalogue().SetBuy(_type, _id);
    SetInfo();
    // Leads to the category's OnItemBuy, which refreshes the item's button in the list.
    if (OnBuy)
        OnBuy(_id);
    if (const Ref<Garage_UI_MarkersController> markers = GaragePanel(&Garage_UI::MarkersController))
        markers->ReInit();
    if (const Ref<Garage_UI_Equipment> panel = GaragePanel(&Garage_UI::Equipment))
        panel->ReInitEqupmentsMarkers();
    AnalyticsManager::LogEvent(EventCategoty::equipment, Lowercase(std::string(EnumName(_type))),
                               Lowercase(Catalogue().GetName(_type, _id)));
}

void Garage_UI_Equipment_Info::EquipPress() {
    const Ref<Garage_UI_Equipment> panel = GaragePanel(&Garage_UI::Equipment);
    // Tested before the delayer, so a press that can only open the "no slots" window does not use
    // up the wait.
    if (!Garage_UI_Equipment::IsSlotUnloked(_type)) {
        if (panel)
            panel->NoSlotsWindow_Show(_type);
        return;
    }
    if (panel && panel->Delayer) {
        if (!panel->Delayer->IsCanChangeEquipmantByType(_type))
            return;
        // The lock is taken before the category decides what to do, so a press that ends in an
        // offer to swap counts as well.
        panel->Delayer->LockPressEquipmant(_type);
    }
    if (OnChengItem)
        OnChengItem(_id);
}

// While the last fit or removal of this kind is still settling, and while turrets mount, the buttons grey out: a
// press then would be ignored.
void Garage_UI_Equipment_Info::OnFrame() {
    const Ref<Garage_UI_Equipment> panel = GaragePanel(&Garage_UI::Equipment);
    const bool guarded = panel && panel->Delayer && !panel->Delayer->IsCanChangeEquipmantByType(_type);
    const bool free = !guarded && !(_type == EquipKind::Turrets && TurretsRebuilding());
    Equip_But->SetInteractable(free);
    UnEquip_But->SetInteractable(free);
}

void Garage_UI_Equipment_Info::UnEquipPress() {
    const Ref<Garage_UI_Equipment> panel = GaragePanel(&Garage_UI::Equipment);
    if (panel && panel->Delayer) {
        if (!panel->Delayer->IsCanChangeEquipmantByType(_type))
            return;
        // The same delayer as in EquipPress, so a removal also holds back a fit of this kind, and
        // the other way round.
        panel->Delayer->LockPressEquipmant(_type);
    }
    if (OnUnEquipPress)
        OnUnEquipPress(_id);
}

void Garage_UI_Equipment_Info::GoToTestRoom() {
    Game& game = Game::Instance();
    // The choice is stored before the content changes, so it is in place when the test room opens.
    game.TestRoomSelectedGadgetType = _type;
    game.TestRoomSelectedDeviceId = _id;
    if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
        garage->ShowContent(Garage_Controller::ContentType::TestRoom);
}

// Builds a new list on each call, row by row from the top. Changing that list does not change the
// rows.
std::vector<Ref<Garage_UI_Equipment_But>> Garage_UI_Equipment_Category::Buttons() const {
    std::vector<Ref<Garage_UI_Equipment_But>> buttons;
    for (const Ref<Garage_UI_Equipment_LineButs>& line : Lines)
        buttons.insert(buttons.end(), line->Buts.begin(), line->Buts.end());
    return buttons;
}

Ref<Garage_UI_Equipment_But> Garage_UI_Equipment_Category::ButtonOf(int id) const {
    for (const Ref<Garage_UI_Equipment_But>& button : Buttons()) {
        // A button that is switched off is passed over even when its ID matches.
        if (button->ID == id && button->node().IsActiveSelf())
            return button;
    }
    return nullptr;
}

// Lines of three; the last line holds what is left. Lines already made stay for the rest of the scene.
void Garage_UI_Equipment_Category::Init(EquipKind type) {
    _type = type;
    const int count = Catalogue().GetCount(type);
    // Rounds up: 7 items give (7 + 2) / 3 = 3 lines, and the last one holds 7 - 2 * 3 = 1. With 6
    // items there are 2 lines and the last holds 3. With none there are no lines and every
    // existing row is hidden below.
    const int lines = (count + kPerLine - 1) / kPerLine;
    for (int line = 0; line < lines; ++line) {
        // One line is added per pass at most, which is enough for the index used next to exist.
        if (std::ssize(Lines) < line + 1)
            Lines.push_back(CloneLine(Lines));
        Garage_UI_Equipment_LineButs& row = *Lines[static_cast<std::size_t>(line)];
        // Rows take over the category's present state, so refilling a closed category does not
        // open it.
        row.node().SetActive(_showed);
        const bool last = line == lines - 1;
        row.Init(type, last ? count - line * kPerLine : kPerLine, line,
                 Bind(this, &Garage_UI_Equipment_Category::OnPressButton), last);
    }
    // Rows left over from a longer fill are hidden, not destroyed, and can be filled again later.
    for (std::size_t line = static_cast<std::size_t>(lines); line < Lines.size(); ++line)
        Lines[line]->node().SetActive(false);
    InfoPanel->Hide();
}

void Garage_UI_Equipment_LineButs::Init(EquipKind type, int nums, int lineId, Action<int, int, bool> onPress,
                                        bool lastLine) {
    // The buttons follow the catalogue's index order, which need not be the order of the ids.
    InitLine(type, nums, lineId, std::move(onPress), lastLine,
             [](EquipKind kind, int index) { return Catalogue().GetID_byIndex(kind, index); });
}

// A press selects the item and opens its info; a second press on it closes both.
void Garage_UI_Equipment_Category::OnPressButton(int id, int, bool lastLine) {
    if (_tutorialActive) {
        // Lowered before the call, so the tutorial hears of one press only, even if its handler
        // leads to another.
        _tutorialActive = false;
        if (OnPress)
            OnPress(id);
    }
    // Has to run while _currentId still names the earlier item: if 7 is open and 7 is pressed, no
    // button stays selected; if 9 is pressed, only 9 does.
    for (const Ref<Garage_UI_Equipment_But>& button : Buttons())
        button->SetSelected(button->ID == id && id != _currentId);
    if (id == _currentId) {
        InfoPanel->Hide();
        // With no item current, the next press on the same button opens it again.
        _currentId = -1;
    } else {
        InfoPanel->Show(_type, id, Bind(this, &Garage_UI_Equipment_Category::OnItemBuy),
                        Bind(this, &Garage_UI_Equipment_Category::OnEquipPress),
                        Bind(this, &Garage_UI_Equipment_Category::OnUnEquipPress), lastLine);
        // The panel is moved under the pressed item's row before the scroll is asked for, since
        // the scroll aims at the panel's new place.
        if (const Ref<Node> line = LineOf(id))
            PlaceAfterLine(InfoPanel->node(), *line);
        _currentId = id;
        if (const Ref<Garage_UI_Equipment> panel = GaragePanel(&Garage_UI::Equipment))
            panel->ScrollToInfo(*this);
    }
    // Any press in the list withdraws a swap that was still on offer, as it belonged to the item
    // chosen before.
    if (const Ref<Garage_UI_Slots> slots = GaragePanel(&Garage_UI::Slots))
        slots->TurnOffSwapEquipments();
}

bool Garage_UI_Equipment_Category::IsEquiped(int id) const {
    const Ref<Garage_UI_Equipment_But> button = ButtonOf(id);
    return button && button->IsEquiped;
}

void Garage_UI_Equipment_Category::ReInitEquipedMarker() {
    for (const Ref<Garage_UI_Equipment_But>& button : Buttons())
        button->UpdateMarkerEquiped();
    InfoPanel->ReInit();
}

void Garage_UI_Equipment_Category::ReInitStates() {
    for (const Ref<Garage_UI_Equipment_But>& button : Buttons())
        button->ReInitState();
}

void Garage_UI_Equipment_Category::OnItemBuy(int id) {
    GameCenter::OnBuyGadget(1);
    if (const Ref<Garage_UI_Equipment_But> button = ButtonOf(id))
        button->ReInitState();
}

// The first empty open slot takes the item; so does a lone open first slot, by replacing what it holds. With every
// open slot full, the slots offer themselves for a swap.
void Garage_UI_Equipment_Category::OnEquipPress(int itemId) {
    Log::Info("EquipPress");
    const Ref<Garage_UI_Equipment> panel = GaragePanel(&Garage_UI::Equipment);
    Progress::Cars::Car* car = equip_slots::SelectedCar();
    if (!panel || car == nullptr)
        return;
    const Ref<Garage_UI_Slots> slots = GaragePanel(&Garage_UI::Slots);
    // A car holds a single bomb in BombID and has no list of bomb slots, so the new one simply
    // replaces it as slot 0.
    if (_type == EquipKind::Bombs) {
        panel->EquipGadget(_type, 0, itemId);
        if (slots)
            slots->TurnOffSwapEquipments();
        return;
    }
    // Checked here as well as in OnFrame, because OnSwap comes this way without passing the
    // panel's buttons.
    if (_type == EquipKind::Turrets && TurretsRebuilding())
        return;
    Progress::Cars::Car::Slots* list = equip_slots::ListOf(*car, _type);
    if (list == nullptr)
        return;
    const int active = static_cast<int>(std::ranges::count_if(*list, [](const auto& slot) { return slot.IsActive; }));
    bool fitted = false;
    bool full = false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Progress::Cars::Car::Gadget& slot = (*list)[i];
        if (!slot.IsActive)
            continue;
        // With open slots holding 4 and 0, the second takes the item. With 4 and 6, `full` is set
        // and a swap follows. A lone open slot holding 4 is overwritten, but only if it is the
        // first in the list, as `i` counts closed slots too.
        if (slot.Gadget_ID <= 0 || (i == 0 && active == 1)) {
            panel->EquipGadget(_type, slot.Slot_ID, itemId);
            fitted = true;
            break;
        }
        full = true;
    }
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (_type == EquipKind::Drones && garage && garage->Garage_Drones_Controller)
        garage->Garage_Drones_Controller->ReInit(Progress::game().CurrentCarId);
    // With no open slot at all both flags stay false, and the press changes nothing on the car.
    if (!fitted && full) {
        StartRoutine(EnterSwap(itemId));
        return;
    }
    if (slots)
        slots->TurnOffSwapEquipments();
}

Routine Garage_UI_Equipment_Category::EnterSwap(int itemId) {
    const Ref<Garage_UI_Slots> slots = GaragePanel(&Garage_UI::Slots);
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (!slots || !garage)
        co_return;
    // An earlier offer is withdrawn first, and the two frames let that finish before the slots are
    // armed for the new item.
    slots->TurnOffSwapEquipments();
    co_await Frames(2);
    // SwapOn stays down while the slots are being armed and goes up a frame later, so whatever
    // reads it sees a swap only when every slot is ready.
    garage->SwapOn = false;
    for (const Ref<Garage_UI_Slots_Slot>& slot : slots->SlotsOf(_type))
        slot->SetSwap(itemId, Bind(this, &Garage_UI_Equipment_Category::OnSwap));
    co_await NextFrame();
    garage->SwapOn = true;
}

void Garage_UI_Equipment_Category::OnSwap(int itemId, int position) {
    // The offer ends before the car is looked up, so it does not linger even when the swap cannot
    // go on.
    if (const Ref<Garage_UI_Slots> slots = GaragePanel(&Garage_UI::Slots))
        slots->TurnOffSwapEquipments();
    Progress::Cars::Car* car = equip_slots::SelectedCar();
    if (car == nullptr)
        return;
    if (_type == EquipKind::Bombs) {
        car->BombID = 0;
    } else if (Progress::Cars::Car::Slots* list = equip_slots::ListOf(*car, _type);
               list != nullptr && position >= 0 && position < std::ssize(*list)) {
        (*list)[static_cast<std::size_t>(position)].Gadget_ID = 0;
    }
    // The chosen slot is now empty, so the usual search finds it: slots 4 and 6 with position 1
    // become 4 and 0, and the item goes into the second.
    OnEquipPress(itemId);
}

void Garage_UI_Equipment_Category::OnUnEquipPress(int itemId) {
    if (_type == EquipKind::Turrets && TurretsRebuilding())
        return;
    Progress::Cars::Car* car = equip_slots::SelectedCar();
    const Ref<Garage_UI_Equipment> panel = GaragePanel(&Garage_UI::Equipment);
    if (car == nullptr || !panel)
        return;
    if (_type == EquipKind::Bombs) {
        // Only the bomb that is actually fitted can be taken off; a press for another one changes
        // nothing.
        if (car->BombID == itemId)
            panel->UnEquipGadget(_type, 0);
        return;
    }
    Progress::Cars::Car::Slots* list = equip_slots::ListOf(*car, _type);
    if (list == nullptr)
        return;
    for (const Progress::Cars::Car::Gadget& slot : *list) {
        // Stops at the first slot holding the item, so one press empties one slot.
        if (slot.Gadget_ID == itemId) {
            panel->UnEquipGadget(_type, slot.Slot_ID);
            return;
        }
    }
}

// Null for `none`. Init, ReInitEqupmentsMarkers and EquipGadget use the result untested, so they
// must be given one of the five kinds listed here; a new kind needs its case before it reaches
// them.
Ref<Garage_UI_Equipment_Category> Garage_UI_Equipment::CategoryOf(EquipKind type) const {
    switch (type) {
    case EquipKind::Gadgets: return EquipmentsGadgets;
    case EquipKind::Rams: return EquipmentsRams;
    case EquipKind::Turrets: return EquipmentsTurrets;
    case EquipKind::Drones: return EquipmentsDrones;
    case EquipKind::Bombs: return EquipmentsBombs;
    default: return nullptr;
    }
}

void Garage_UI_Equipment::Show() {
    if (Progress::game().isSkippedTutorial)
        AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                              "15_btn_equipment");
    if (const Progress::Cars::Car* car = Progress::cars().GetCurrentCar())
        txtCurrentCarTier->SetText(ToText(car->ActiveLevel_Upgrade));
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
    // The rows are filled again on every opening, so locks, ownership and markers reflect the
    // progress made since the last visit.
    Init();
    OnOpenEquipments();
}

void Garage_UI_Equipment::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

void Garage_UI_Equipment::Init() {
    for (const EquipKind type :
         {EquipKind::Gadgets, EquipKind::Rams, EquipKind::Turrets, EquipKind::Drones, EquipKind::Bombs})
        CategoryOf(type)->Init(type);
}

void Garage_UI_Equipment::OnSlotPress(EquipKind type) {
    // The category is shown before the scroll is aimed at it.
    if (const Ref<Garage_UI_Equipment_Category> category = CategoryOf(type))
        category->ShowEquipments();
    ScrollToGadgetsByEnub(type);
}

void Garage_UI_Equipment::ScrollToGadgetsByEnub(EquipKind type) {
    if (!ScrollController)
        return;
    // This first scroll aims at the layout as it stands now; ScrollAgain corrects the target 0.15
    // s later.
    ScrollController->ScrollToGatgetByEnum(type);
    StartRoutine(ScrollAgain(type));
}

// One scroll at a time: a press while one is pending is left to it.
void Garage_UI_Equipment::ScrollToInfo(Garage_UI_Equipment_Category& category) {
    if (ScrollController && !_scrollToInfoPanel_Cor.IsRunning())
        _scrollToInfoPanel_Cor = StartRoutine(ScrollToInfoLater(category));
}

Routine Garage_UI_Equipment::ScrollToInfoLater(Ref<Garage_UI_Equipment_Category> category) {
    co_await NextFrame(); // the lists lay out again at the end of the frame of the press
    // The routine holds a Ref, not the plain reference ScrollToInfo was given, so it can tell
    // after the wait whether the category still exists.
    if (!category)
        co_return;
    const Ref<Widget> info = category->InfoPanel->node().Get<Widget>();
    ScrollController->CenterToChild(*info, kInfoLead);
}

// Once more when the lines have been laid out anew.
Routine Garage_UI_Equipment::ScrollAgain(EquipKind type) {
    co_await Seconds(0.15f);
    ScrollController->ScrollToGatgetByEnum(type);
}

bool Garage_UI_Equipment::IsSlotUnloked(EquipKind type) {
    // Bombs have no slots to unlock, so they can always be fitted.
    if (type == EquipKind::Bombs)
        return true;
    Progress::Cars::Car* car = Progress::cars().GetCurrentCar();
    const Progress::Cars::Car::Slots* slots = car != nullptr ? equip_slots::ListOf(*car, type) : nullptr;
    // A missing car or slot list counts as locked; otherwise a single open slot is enough, even if
    // it is occupied.
    return slots != nullptr && std::ranges::any_of(*slots, [](const auto& slot) { return slot.IsActive; });
}

void Garage_UI_Equipment::ReInitEqupmentsMarkers() {
    for (const EquipKind type :
         {EquipKind::Gadgets, EquipKind::Drones, EquipKind::Rams, EquipKind::Turrets, EquipKind::Bombs})
        CategoryOf(type)->ReInitEquipedMarker();
}

void Garage_UI_Equipment::UnEquipGadget(EquipKind type, int slotId) {
    Log::Info("UnEquip");
    if (const Ref<Garage_UI_Slots> slots = GaragePanel(&Garage_UI::Slots))
        slots->TurnOffSwapEquipments();
    // A removal is a fit of item 0, so it updates the same things in the same order.
    EquipGadget(type, slotId, 0);
}

// The one writer of a slot: the record, the slot button, the list's markers and the car on the turntable.
void Garage_UI_Equipment::EquipGadget(EquipKind type, int slotId, int itemId) {
    Progress::Cars::Car* car = equip_slots::SelectedCar();
    if (car == nullptr)
        return;
    if (type == EquipKind::Bombs) {
        car->BombID = itemId;
    } else if (Progress::Cars::Car::Slots* list = equip_slots::ListOf(*car, type)) {
        // The record is searched by Slot_ID while the button below is taken by index, both from
        // the same number, so the buttons must stand in the order of the slot ids. An id missing
        // from the record writes nothing there.
        if (Progress::Cars::Car::Gadget* slot = list->Find(&Progress::Cars::Car::Gadget::Slot_ID, slotId))
            slot->Gadget_ID = itemId;
    }
    if (const Ref<Garage_UI_Slots> slots = GaragePanel(&Garage_UI::Slots)) {
        std::vector<Ref<Garage_UI_Slots_Slot>>& buttons = slots->SlotsOf(type);
        if (slotId >= 0 && slotId < std::ssize(buttons))
            buttons[static_cast<std::size_t>(slotId)]->SetGatget(type, itemId);
    }
    // Must come after the record is written, because the markers and the info panel read what the
    // car holds from it.
    CategoryOf(type)->ReInitEquipedMarker();

    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    const Ref<Car_Player> shown = GarageCar();
    // Each kind rebuilds only its own part of the car on display. The parts are tested one by one,
    // since the record is valid even when there is nothing to show it on.
    switch (type) {
    case EquipKind::Gadgets:
        if (shown && shown->Gadgets)
            shown->Gadgets->ReInit(car->ID, false);
        // The car turns to present a newly fitted item; a removal, with id 0, leaves it as the
        // player had it.
        if (garage && itemId > 0)
            garage->UI->RotateCarSystem->RotateToAngle(-90, false);
        break;
    case EquipKind::Rams:
        if (shown)
            shown->ReInitRams(car->ID);
        // The parent's own yaw is subtracted from the angle: at a yaw of 30 the car turns to 60,
        // at 0 to 90.
        if (garage && itemId > 0 && shown && shown->Ram_Connector_L)
            garage->UI->RotateCarSystem->RotateToAngle(90 - shown->Ram_Connector_L->Parent()->LocalEuler().y, false);
        break;
    case EquipKind::Turrets:
        if (shown && shown->TopGunPlatform)
            shown->TopGunPlatform->ReInit(car->ID);
        break;
    case EquipKind::Drones:
        if (garage && garage->Garage_Drones_Controller)
            garage->Garage_Drones_Controller->ReInit(car->ID);
        break;
    case EquipKind::Bombs:
        // A removal passes 0 here, which switches all bomb models off after the transition if none
        // has that id.
        if (garage && garage->BombChenger)
            garage->BombChenger->ChengBomb(itemId);
        break;
    default: break;
    }
    // Comes last, when the record already holds the new state.
    if (garage && garage->UI && garage->UI->MarkersController)
        garage->UI->MarkersController->ReInit();
}

} // namespace gm

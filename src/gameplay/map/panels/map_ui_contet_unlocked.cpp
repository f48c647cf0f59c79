/*
 * Picks one item that the player's stars have opened and plays the pop-up that announces it.
 * TryShow asks CheckIsOpen for an item, prepares the slot of its type and starts ShowDelayer,
 * which runs the timed sequence and ends in Hide, where the stored callbacks are run. The choice
 * and the mark in the save record are made together, so calling CheckIsOpen uses the announcement
 * up even if nothing is drawn.
 */
#include "gameplay/map/panels/map_ui_contet_unlocked.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

using Types = Gadgets_GetInfos::Types;
using Due = Map_UI_ContetUnlocked::Due;

std::optional<Due> Announce(Types type, const EquipmentItem& item, Progress::AbstractGadget& record) {
    record.ContetUnlocked_Showed = true;
    return Due{type, item.ID, item.Ico, item.Name};
}

// Due means opened by stars, with the threshold reached and not yet announced. With 12 stars an
// item needing 10 is due and one needing 15 is not; one needing 0 never is, as it was open from
// the start. The null test comes first, which lets FirstDue dereference the record after a true
// answer.
bool IsDue(const EquipmentItem& item, const Progress::AbstractGadget* record, int stars) {
    return record && item.UnlockType == GadgetUnlockType::ByStars && item.NeedStarsToUnlock != 0 &&
           stars >= item.NeedStarsToUnlock && !record->ContetUnlocked_Showed;
}

// Catalogues hold their records or, for the gadgets, pointers to them.
const EquipmentItem& ItemOf(const EquipmentItem& item) {
    return item;
}
const EquipmentItem& ItemOf(const EquipmentItem* item) {
    return *item;
}

// Stops at the first due entry in catalogue order and marks that one alone, so others opened by
// the same stars keep their turn for later calls.
template <class Catalogue, class Lookup>
std::optional<Due> FirstDue(Types type, const Catalogue& catalogue, Lookup lookup, int stars) {
    for (const auto& entry : catalogue) {
        const EquipmentItem& item = ItemOf(entry);
        Progress::AbstractGadget* record = lookup(item.ID);
        if (IsDue(item, record, stars))
            return Announce(type, item, *record);
    }
    return std::nullopt;
}

std::optional<Due> FirstDueCar(int stars) {
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        // Cars opened in another way are stepped over and do not end the search, unlike an owned
        // car or one without a record.
        if (car.UnlockType != CarsData::Car::CarUnlockType::ByStars)
            continue;
        Progress::Cars::Car* record = Progress::cars().GetCarInfo(car.ID);
        if (!record || record->Buyed)
            return std::nullopt; // an owned car hides every car after it
        if (car.NeedStarsToUnlock != 0 && stars >= car.NeedStarsToUnlock && !record->ContetUnlocked_Showed) {
            record->ContetUnlocked_Showed = true;
            return Due{Types::Cars, car.ID, car.Ico, {}};
        }
    }
    return std::nullopt;
}

} // namespace

void Map_UI_ContetUnlocked_Item::Init(std::string icon) {
    node().SetActive(true);
    if (Ico)
        Ico->SetSprite(std::move(icon));
    if (Stars_Text)
        Stars_Text->SetText(std::to_string(Progress::game().Stars));
}

void Map_UI_ContetUnlocked_Item::Show() {
    // Init has to come first, since it switches the slot's node on; this step then plays the
    // unlocking on it.
    StateAnimatror->SetBool(map_anim::kIsLocked, false);
    if (StarAnimatror) {
        StarAnimatror->SetBool(map_anim::kIsNew, true);
        StarAnimatror->SetBool(map_anim::kIsLocked, false);
    }
}

std::optional<Due> Map_UI_ContetUnlocked::CheckIsOpen() {
    // At this tutorial step the gadget is announced without looking at its stars or at whether it
    // was shown before. Marking it still matters: the star check will not announce it a second
    // time.
    if (Progress::game().Tutorial_StateID == tutorial::kNewGadget) {
        const Gadgets_Config::Gadget* gadget = Gadgets_Config::Instance().GetGadgetByID(tutorial::kGadget);
        Progress::AbstractGadget* record = Progress::gadgets().GetGadget(tutorial::kGadget);
        if (gadget && record)
            return Announce(Types::Gadgets, *gadget, *record);
    }
    const int stars = Progress::game().Stars;
    // The lookups return different record types; the spelled-out return type brings them to the
    // common base that FirstDue works with.
    const auto gadget = [](int id) -> Progress::AbstractGadget* { return Progress::gadgets().GetGadget(id); };
    const auto gun = [](int id) -> Progress::AbstractGadget* { return Progress::gadgets().GetGun(id); };
    const auto ram = [](int id) -> Progress::AbstractGadget* { return Progress::gadgets().GetRam(id); };
    const auto drone = [](int id) -> Progress::AbstractGadget* { return Progress::drones().GetDron(id); };
    const auto bomb = [](int id) -> Progress::AbstractGadget* { return Progress::bombs().GetBomb(id); };
    const auto gadgets = Gadgets_Config::Instance().GetListAbstractGadgets();
    // The order of these checks is the priority: bombs, drones, gadgets, turrets, rams, then cars.
    // Each return leaves the later catalogues unsearched and so unmarked.
    if (auto due = FirstDue(Types::Bombs, Bombs_Config::Instance().Bombs, bomb, stars))
        return due;
    if (auto due = FirstDue(Types::Drones, DronsConfig::Instance().Drones, drone, stars))
        return due;
    if (auto due = FirstDue(Types::Gadgets, gadgets, gadget, stars))
        return due;
    if (auto due = FirstDue(Types::Turrets, Gadgets_GunsConfig::Instance().Guns, gun, stars))
        return due;
    if (auto due = FirstDue(Types::Rams, Gadgets_RamsConfig::Instance().Rams, ram, stars))
        return due;
    return FirstDueCar(stars);
}

bool Map_UI_ContetUnlocked::TryShow(Action<> onClose) {
    OnClose = std::move(onClose);
    const std::optional<Due> due = CheckIsOpen();
    if (!due)
        return false;
    // Slots of other types are switched off, as an earlier announcement may have left one on. The
    // matching slot starts the routine that opens and closes the whole panel, so Items should hold
    // one slot for each type.
    for (const Ref<Map_UI_ContetUnlocked_Item>& item : Items) {
        if (item->Type != due->Type) {
            item->node().SetActive(false);
            continue;
        }
        item->Init(due->Ico);
        StartRoutine(ShowDelayer(item));
    }
    txtContentItemName->SetKey(due->Name);
    Caption_Text->SetKey(due->Type == Types::Cars ? "NEW CAR UNLOCKED!" : "NEW CONTENT UNLOCKED!");
    return true;
}

void Map_UI_ContetUnlocked::SetTutorialEnd(Action<> onTutorialEnd) {
    OnTutorialEnd = std::move(onTutorialEnd);
    _tutorial = true;
}

Routine Map_UI_ContetUnlocked::ShowDelayer(Ref<Map_UI_ContetUnlocked_Item> item) {
    // Read once before the waits, so both numbers shown belong to the same total. With 12 stars
    // the panel opens at 0.5 s showing 11, the count animation starts at 1.5 s, 12 appears at 2 s,
    // the item unlocks at 2.5 s and the panel closes at 5.5 s. The step is always one star,
    // however many were really earned.
    const int stars = Progress::game().Stars;
    co_await Seconds(0.5f);
    ShowAnimator->SetBool(map_anim::kIsOn, true);
    Stars_Text->SetText(std::to_string(stars - 1));
    co_await Seconds(1);
    StartsAnimator->SetTrigger(map_anim::kIsOn);
    co_await Seconds(0.5f);
    Stars_Text->SetText(std::to_string(stars));
    co_await Seconds(0.5f);
    item->Show();
    co_await Seconds(3);
    Hide();
}

void Map_UI_ContetUnlocked::Hide() {
    if (_tutorial) {
        // Cleared before the callback, so the tutorial's end is reported once for each
        // SetTutorialEnd, and a callback that arms it again is not undone.
        _tutorial = false;
        if (OnTutorialEnd)
            OnTutorialEnd();
    }
    ShowAnimator->SetBool(map_anim::kIsOn, false);
    // Run last, after the panel has been told to close, so whatever the caller opens next follows
    // the closing.
    if (OnClose)
        OnClose();
}

} // namespace gm

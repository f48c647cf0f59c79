/*
 * Turns a kit's text into numbers and applies them to the loaded progress. ReadPlayerKit checks
 * only the form of the text; whether the car exists is found out in GivePlayerKit.
 */
#include "lab/driver/player_kit.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "gameplay/garage/tier_upgrade.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"

namespace gm::lab {
namespace {

using Slots = Progress::Cars::Car::Slots;

// An id of 0 leaves the slots as they are, and inactive slots are passed over.
void FitOpenSlots(Slots& slots, int id) {
    for (Progress::Cars::Car::Gadget& slot : slots) {
        if (slot.IsActive && id > 0)
            slot.Gadget_ID = id;
    }
}

} // namespace

PlayerKit ReadPlayerKit(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    // Parsing stops at the first part that is no number or is negative, which leaves fewer numbers
    // than parts and so fails the check below.
    std::vector<int> numbers;
    for (const std::string_view part : parts) {
        const std::optional<int> number = ParseInt(part);
        if (!number || *number < 0)
            break;
        numbers.push_back(*number);
    }
    if (numbers.size() != parts.size() || numbers.empty() || numbers.size() > 5)
        throw StartupError(fmt::format("\"{}\" is no kit: write CAR:TIERS:GUN:DRONE:RAM, such as 4:8:5:2:3", text));
    // Parts left off the end count as 0: "4:8" is car 4 with 8 tiers and no items.
    numbers.resize(5, 0);
    return {.Car = numbers[0], .Tiers = numbers[1], .Gun = numbers[2], .Drone = numbers[3], .Ram = numbers[4]};
}

void GivePlayerKit(const PlayerKit& kit) {
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(kit.Car);
    if (!car)
        throw StartupError(fmt::format("there is no car {}", kit.Car));
    car->Buyed = true;
    Progress::game().CurrentCarId = kit.Car;
    // Asking for more tiers than the car has buys all that are left. This comes before the
    // fitting, which fills only slots already open.
    for (int tier = 0; tier < kit.Tiers && tier_upgrade::HasTierLeft(kit.Car); ++tier)
        tier_upgrade::ApplyNextTier(kit.Car);
    FitOpenSlots(car->GetGuns(), kit.Gun);
    FitOpenSlots(car->GetDrones(), kit.Drone);
    FitOpenSlots(car->GetRams(), kit.Ram);
}

} // namespace gm::lab

/*
 * Flattens the player's balances and cars into one map of numbers, so that a test can compare the
 * save before and after an action and state the whole difference.
 */
#include "support/purse.h"

#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"

namespace gm {

namespace {

constexpr int kCars = 11;

} // namespace

Purse PurseNow() {
    const auto& game = Progress::game();
    Purse purse = {{"rubies", game.Currency},         {"alloy", game.Alloy},           {"chems", game.Chems},
                   {"electronics", game.Electronics}, {"energycell", game.Energycell}, {"golden keys", game.GoldenKeys},
                   {"silver keys", game.SilverKeys}};
    for (int car = 0; car < kCars; ++car) {
        purse["cards " + std::to_string(car)] = Progress::cars().GetCarInfo(car)->UpgradeCards_Count;
        // Ownership counts as 0 or 1, so buying car 3 shows up as "car 3" with a change of 1.
        purse["car " + std::to_string(car)] = Progress::cars().GetCarInfo(car)->Buyed;
    }
    return purse;
}

Purse Changes(const Purse& before, const Purse& after) {
    Purse changes;
    for (const auto& [name, value] : after)
        if (value != before.at(name))
            changes[name] = value - before.at(name);
    return changes;
}

} // namespace gm

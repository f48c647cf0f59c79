#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/record.h"
#include "gameplay/save/progress_game.h"

namespace gm {

// What the purse counts. The configurations each list the kinds of reward they give in an enum of their own, with
// numbers of their own but the names of these counters, or of the other names that the daily bonus and the level's
// pick-ups give the keys; so any of them finds the counter it raises by its name.
GM_ENUM(PurseCounter, Ruby, Alloy, Chems, Electronics, Energycell, GoldenKeys, SilverKeys, Stars, Revive);

// The four resources, in the order of the level's results.
inline constexpr PurseCounter kResources[] = {PurseCounter::Alloy, PurseCounter::Chems, PurseCounter::Electronics,
                                              PurseCounter::Energycell};

constexpr bool IsResource(PurseCounter counter) {
    return std::ranges::find(kResources, counter) != std::end(kResources);
}

// The counter named so, or none.
const PurseCounter* CounterNamed(std::string_view name);

// The counter that a kind of any configuration raises, or none for a kind that is no count (a car, a box...).
template <DescribedEnum Kind>
const PurseCounter* CounterOf(Kind kind) {
    return CounterNamed(EnumName(kind));
}

// The save's count of one counter.
int& Count(Progress::Game& purse, PurseCounter counter);
int Count(const Progress::Game& purse, PurseCounter counter);

// The save's count that a kind raises, or none.
template <DescribedEnum Kind>
int* Held(Progress::Game& purse, Kind kind) {
    const PurseCounter* counter = CounterOf(kind);
    return counter ? &Count(purse, *counter) : nullptr;
}

// Rubies and resources: the leaderboards keep a lifetime total of what the player gathered of them.
bool HasLifetimeTotal(PurseCounter counter);

// Adds to a counter, up to the largest count a purse holds.
void Credit(Progress::Game& purse, PurseCounter counter, int count);

// The same for what the player gathered in play or found in a box: rubies and resources also count toward the
// lifetime totals of the leaderboards.
void Collect(Progress::Game& purse, PurseCounter counter, int count);

} // namespace gm

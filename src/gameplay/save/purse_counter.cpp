/*
 * Maps each purse counter to its field in the save through one table, and finds counters by name
 * for the configurations' own enums. Reads and writes go through Count; Credit raises just the
 * held amount, while Collect also raises the lifetime total where the row has one.
 */
#include "gameplay/save/purse_counter.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/math/saturating.h"

namespace gm {
namespace {

using enum PurseCounter;

struct Row {
    PurseCounter Counter;
    int Progress::Game::* Held;
    std::array<std::string_view, 2> OtherNames; // the daily bonus's and the pick-ups' names, where theirs differ
    int Progress::Game::* Lifetime = nullptr;   // the total of all ever gathered, where a leaderboard keeps one
};

// The four resources share one lifetime total: collecting 3 Alloy and 2 Chems adds 5 to
// ResourcesCollected.
constexpr Row kRows[] = {
    {Ruby, &Progress::Game::Currency, {}, &Progress::Game::RubiesCollected},
    {Alloy, &Progress::Game::Alloy, {}, &Progress::Game::ResourcesCollected},
    {Chems, &Progress::Game::Chems, {}, &Progress::Game::ResourcesCollected},
    {Electronics, &Progress::Game::Electronics, {}, &Progress::Game::ResourcesCollected},
    {Energycell, &Progress::Game::Energycell, {}, &Progress::Game::ResourcesCollected},
    {GoldenKeys, &Progress::Game::GoldenKeys, {"Key_Golden", "GoldKey_Box"}},
    {SilverKeys, &Progress::Game::SilverKeys, {"Key_Silver", "SilverKey_Box"}},
    {Stars, &Progress::Game::Stars},
    {Revive, &Progress::Game::ReviveCount},
};

// RowOf uses the counter's number as an index, so a row out of enum order would raise the wrong
// field; this stops the build instead.
static_assert(std::ranges::all_of(std::views::iota(0, int(std::size(kRows))),
                                  [](int i) { return kRows[i].Counter == PurseCounter(i); }),
              "a counter's row stands at its number");

const Row& RowOf(PurseCounter counter) {
    return kRows[static_cast<int>(counter)];
}

} // namespace

const PurseCounter* CounterNamed(std::string_view name) {
    // Rows without other names hold empty views there, so an empty name would otherwise match the
    // first of them, Ruby.
    if (name.empty()) // the name of a value that is no member of its enum
        return nullptr;
    for (const Row& row : kRows)
        if (EnumName(row.Counter) == name || std::ranges::find(row.OtherNames, name) != row.OtherNames.end())
            return &row.Counter;
    // A found counter points into the constant table and so stays valid for the whole run.
    return nullptr;
}

int& Count(Progress::Game& purse, PurseCounter counter) {
    return purse.*RowOf(counter).Held;
}

int Count(const Progress::Game& purse, PurseCounter counter) {
    return purse.*RowOf(counter).Held;
}

bool HasLifetimeTotal(PurseCounter counter) {
    return RowOf(counter).Lifetime != nullptr;
}

void Credit(Progress::Game& purse, PurseCounter counter, int count) {
    AddSaturated(Count(purse, counter), count);
}

// The two sums saturate separately, so a full purse still lets the lifetime total grow.
void Collect(Progress::Game& purse, PurseCounter counter, int count) {
    Credit(purse, counter, count);
    if (const auto lifetime = RowOf(counter).Lifetime)
        AddSaturated(purse.*lifetime, count);
}

} // namespace gm

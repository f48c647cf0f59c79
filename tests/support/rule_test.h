#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_test.h"

namespace gm {

// One mistake put into the game's own data, and the words that a rule must find for it.
struct Breakage {
    const char* Complaint;
    void (*Apply)();
};

// Runs the content's rules that `picks` chooses by name, as `grindmaw-lab validate` would.
class RuleTest : public GameTest {
protected:
    explicit RuleTest(bool (*picks)(std::string_view name)) : _picks(picks) {}

    // What the chosen rules find wrong with the game as it stands.
    std::vector<std::string> Breaches();
    // Starts afresh for each breakage, makes it, and expects one of the chosen rules to name it.
    void ExpectEachNamed(std::span<const Breakage> breakages);

private:
    bool (*_picks)(std::string_view name);
};

} // namespace gm

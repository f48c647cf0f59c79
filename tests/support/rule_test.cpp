/*
 * Runs the chosen validation rules against the live game and reads their complaints from the
 * failures they log.
 */
#include "support/rule_test.h"

#include <gmock/gmock.h>

#include "lab/validate/rule.h"

namespace gm {

std::vector<std::string> RuleTest::Breaches() {
    for (const auto& [name, rule] : lab::Registered<lab::Rule>::All()) {
        const lab::Rule* const picked[] = {&rule};
        if (_picks(name))
            lab::CheckTogether(picked, *this);
    }
    // Taking the failures also clears them, so expected complaints do not fail the test at
    // TearDown.
    return TakeFailures();
}

void RuleTest::ExpectEachNamed(std::span<const Breakage> breakages) {
    for (const Breakage& breakage : breakages) {
        // A new start undoes the breakage before, so each is judged alone.
        Restart();
        StartGame();
        breakage.Apply();
        EXPECT_THAT(Breaches(), testing::Contains(testing::HasSubstr(breakage.Complaint)));
    }
}

} // namespace gm

/*
 * Turns failures logged by the engine into test failures unless the test has claimed them.
 * Failures gather in _unexplained, ExpectError strikes out those that match, and TearDown reports
 * what is left.
 */
#include "support/engine_test.h"

#include "engine/core/assets.h"

namespace gm {

void EngineTest::CollectFailures() {
    for (std::string& failure : TakeFailures())
        _unexplained.push_back(std::move(failure));
}

void EngineTest::ExpectError(std::string_view text) {
    // Brings in what was logged since the last call, as matching looks at _unexplained alone.
    CollectFailures();
    // Removes all matches at once, so a second call with the same text needs a newly logged
    // failure.
    const auto matches =
        std::erase_if(_unexplained, [&](const std::string& line) { return line.find(text) != line.npos; });
    EXPECT_GT(matches, 0u) << "nothing was logged that holds: " << text;
}

void EngineTest::TearDown() {
    constexpr size_t kMostShown = 5;
    // Quits before collecting, so that failures logged during shutdown count too. With 8 left
    // over, 5 are shown and the test fails all the same.
    Quit();
    CollectFailures();
    for (size_t i = 0; i < std::min(_unexplained.size(), kMostShown); ++i)
        ADD_FAILURE() << "logged " << _unexplained[i];
}

std::string FixturePath(std::string_view name) {
    return fmt::format("{}/../tests/fixtures/{}", Assets::Folder(), name);
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    // A distance of NaN fails this comparison and so is reported as not near.
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

} // namespace gm

#pragma once

#include "engine/prelude.h"
#include "lab/driver/session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gm {

// A test with a running engine. It fails when an error or an exception is logged that it did not expect.
class EngineTest : public testing::Test, public Session {
protected:
    explicit EngineTest(EngineOptions options = RepeatableOptions()) : Session(std::move(options)) {}

    // Accepts the failures logged so far that hold `text`, and requires at least one.
    void ExpectError(std::string_view text);

    void TearDown() override;

private:
    void CollectFailures();

    std::vector<std::string> _unexplained;
};

// The path of a file or folder in tests/fixtures.
std::string FixturePath(std::string_view name);

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

} // namespace gm

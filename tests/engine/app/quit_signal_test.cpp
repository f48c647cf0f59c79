#include "engine/app/engine.h"
#include "lab/driver/session.h"

#include <gtest/gtest.h>

#include <csignal>

namespace gm {
namespace {

// The handler was once installed only when the frames began, so a quit asked for while the game loaded killed it
// unsaved.
TEST(QuitSignal, ASignalWhileTheGameStartsAsksItToQuit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int signal : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                Engine engine(RepeatableOptions());
                std::raise(signal);
                std::exit(engine.IsQuitRequested() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << strsignal(signal);
    }
}

} // namespace
} // namespace gm

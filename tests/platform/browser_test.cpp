/*
 * Checks which addresses the browser agrees to open, what the player and the log are told when it
 * refuses, and that the program started to open a page leaves no process behind. LastOpened and
 * the counted log lines are the evidence.
 */
#include "gameplay/services/log_count.h"
#include "platform/browser.h"
#include "platform/detached_program.h"
#include "platform/service_settings.h"
#include "support/engine_test.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace gm {
namespace {

TEST_F(EngineTest, OnlyWebAddressesOpen) {
    const std::pair<const char*, bool> addresses[] = {
        {"https://grindmaw.example/privacy", true},
        {"HTTP://grindmaw.example", true},
        {"", false},
        {"ftp://grindmaw.example", false},
        {"javascript:alert(1)", false},
        {"https://grindmaw.example/a b", false},
        {"https://grindmaw.example/;rm -rf ~\n", false},
        {"https://", false},
    };
    for (const auto& [address, opens] : addresses) {
        SCOPED_TRACE(address);
        // Kept so that a refusal can be shown to leave the last opened address as it was, not
        // merely to return false.
        const std::string before = Browser::LastOpened();
        EXPECT_EQ(Browser::OpenUrl(address), opens);
        EXPECT_EQ(Browser::LastOpened(), opens ? address : before);
    }
}

TEST_F(EngineTest, APageThatCannotOpenSaysSo) {
    const LogCount said("toast: This page cannot be opened here.");
    // In this raw string \n is a backslash and an n, while the address below holds a real line
    // break; a match means the break could not start a forged log line.
    const LogCount refused(R"(Only web pages open: https://grindmaw.example/\nerror: forged)");
    EXPECT_FALSE(Browser::OpenUrl("https://grindmaw.example/\nerror: forged"));
    EXPECT_EQ(refused.Count(), 1) << "an address that is refused reaches the log escaped";
    ServiceSettings::Use({.Pages = {{"terms", "ftp://grindmaw.example/terms"}}});
    EXPECT_FALSE(Browser::OpenPage("privacy")) << "the settings name no such page";
    EXPECT_FALSE(Browser::OpenPage("terms"));
    // One toast for each refusal: the forged address, the unknown page and the ftp page.
    EXPECT_EQ(said.Count(), 3);
}

// Every page opened once left its opener behind as a zombie for the rest of the run.
TEST_F(EngineTest, AnOpenerThatHasEndedIsReaped) {
    // The program "true" ignores the address and ends at once.
    const std::optional<pid_t> opener = platform::StartDetached("true", "https://grindmaw.example");
    ASSERT_TRUE(opener);
    // Gone, not merely ended: a zombie still answers a signal 0.
    EXPECT_TRUE(RunUntil(
        [&] {
            // The pause gives the system time between looks, as signal 0 only asks whether the
            // process exists.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return kill(*opener, 0) == -1 && errno == ESRCH;
        },
        10));
    EXPECT_FALSE(platform::StartDetached("no-such-opener-here", "https://grindmaw.example"));
}

} // namespace
} // namespace gm

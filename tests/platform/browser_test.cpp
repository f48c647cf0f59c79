#include "platform/browser.h"
#include "support/engine_test.h"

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
        const std::string before = Browser::LastOpened();
        EXPECT_EQ(Browser::OpenUrl(address), opens);
        EXPECT_EQ(Browser::LastOpened(), opens ? address : before);
    }
}

} // namespace
} // namespace gm

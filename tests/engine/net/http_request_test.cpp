#include "engine/net/http_request.h"
#include "support/local_server.h"

#include <gmock/gmock.h>

#include <thread>

namespace gm {
namespace {

void Complete(HttpRequest& request) {
    while (!request.IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(HttpRequest, DownloadsText) {
    LocalServer server;
    server.Serve("/time", "1700000000");
    server.Redirect("/moved", server.Url("/time"));
    HttpRequest request(server.Url("/moved"));
    Complete(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Text(), "1700000000");
}

// The time-out once ran on the clock while the transfer moved on only when asked, once a frame: a scene that took
// longer to load than the time-out made a good server time out.
TEST(HttpRequest, ALongFrameBetweenQuestionsDoesNotTimeItOut) {
    LocalServer server;
    server.Serve("/time", "1700000000");
    HttpRequest request(server.Url("/time"), {.TimeoutSeconds = 0.3f});
    EXPECT_FALSE(request.IsDone());
    std::this_thread::sleep_for(std::chrono::seconds(1)); // the scene loads
    Complete(request);
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.Text(), "1700000000");
}

TEST(HttpRequest, FailsWithAReasonAndNoText) {
    LocalServer server;
    server.Serve("/large", std::string(2000, 'x'));
    server.Redirect("/to-file", "file:///etc/passwd");
    server.Stall("/slow");

    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/missing"), "404"},    {server.Url("/large"), "larger than"}, {server.Url("/to-file"), "protocol"},
        {"file:///etc/passwd", "protocol"}, {server.Url("/slow"), "Timeout"},      {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        HttpRequest request(url, {.TimeoutSeconds = url.ends_with("slow") ? 0.1f : 30, .MaxBytes = 1000});
        Complete(request);
        EXPECT_THAT(request.Error(), testing::HasSubstr(reason)) << url;
        EXPECT_EQ(request.Text(), "");
    }
}

} // namespace
} // namespace gm

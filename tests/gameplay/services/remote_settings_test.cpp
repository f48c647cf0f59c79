/*
 * Runs the game's time and special-offer downloads against small servers on this machine. A test
 * gives a server its answers, points the settings at it with UseHosts, then asks through AskTime
 * or FetchOffers, which run paced frames until a callback or the cached events show a result.
 * Offers, seconds and addresses are also parsed directly, without a server. Bad answers must lead
 * to the failure callback and to the events from the config, and what is logged about them must
 * stay on one line.
 */
#include "gameplay/config/spec_offers_events_to_show_config.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/services/log_count.h"
#include "gameplay/services/network_manager.h"
#include "gameplay/services/paced.h"
#include "gameplay/services/server_config_manager.h"
#include "gameplay/services/untrusted_server.h"
#include "platform/service_settings.h"
#include "support/game_test.h"
#include "support/local_server.h"

namespace gm {
namespace {

using EventType = Progress::PremiumShop::SpecOfferEventCached::TypeSpecOfferEvent;

// Numbers come both bare and quoted, and names in mixed case. "31" names Mega_Pack by its number,
// so its 7 hours must outlive the last offer, which names the same item but is dropped for its
// "soon".
constexpr const char* kOffers = R"({
  "special_offer": [
    {"typeSku": "vip", "isPopular": "1", "salePercent": 30, "savePercent": 45.5, "timeHourToHide": 12,
     "timeHourToNextCanShow": 48},
    {"typeSku": "31", "timeHourToHide": 7},
    {"typeSku": "999", "timeHourToHide": 99},
    {"typeSku": "Mega_Pack", "timeHourToHide": "soon"}
  ],
  "special_offer_events": [
    {"type": "stars", "target": 5, "specOffers": " VIP , Starter_Pack "},
    {"type": "FailLevels", "target": 2, "specOffers": "VIP,"},
    {"type": "Money", "target": 1, "specOffers": "VIP"}
  ]
})";

// The game's fetches against servers on this machine. Every answer is awaited frame by frame.
class RemoteSettings : public GameTest {
protected:
    // A good answer sets Time and a bad one raises Failures. It is a count rather than a flag, so
    // that a callback called twice shows up as 2.
    struct TimeAnswer {
        std::optional<DateTime> Time;
        int Failures = 0;
        int64_t Frame = 0; // when it came
    };

    // The settings are replaced before Init, so that the manager starts from the new hosts.
    void UseHosts(std::string configHost, std::string timeServer) {
        ServiceSettings::Use({.ConfigHost = std::move(configHost), .TimeServer = std::move(timeServer)});
        NetworkManager::Instance().Init();
    }

    // Asks once and waits for either answer.
    TimeAnswer AskTime() {
        TimeAnswer answer;
        const int64_t asked = Time::FrameCount();
        NetworkManager::Instance().LoadTime([&](DateTime time) { answer.Time = time; }, [&] { ++answer.Failures; });
        EXPECT_TRUE(RunPacedUntil(*this, [&] { return answer.Time || answer.Failures > 0; }));
        // Taken before the two extra frames below, which are there to let a wrongly repeated
        // callback arrive and be counted.
        answer.Frame = Time::FrameCount() - asked;
        RunFrames(2);
        return answer;
    }

    // Done as soon as any event is cached. A test that fetches more than once must clear the cache
    // in between, or the old events would end the wait.
    bool FetchOffers() {
        ServerConfigManager::Instance().TryLoadJSON_PremiumShopSpecOffers();
        return RunPacedUntil(*this, [] { return !Progress::premShop().specOfferEventsCacheds.empty(); });
    }

    static std::vector<EventType> EventTypes() {
        std::vector<EventType> types;
        for (const auto& event : Progress::premShop().specOfferEventsCacheds)
            types.push_back(event.type);
        return types;
    }

    LocalServer server;
};

TEST_F(RemoteSettings, OffersAndTimeArriveFromTheServer) {
    // These seconds are the first midnight of 2026 in UTC. The blank before them and the line
    // break after them must be ignored.
    server.Serve("/time", " 1767225600\n");
    server.Serve(ServerConfigManager::URL_CONFIG_PREMIUM_SHOP, kOffers);
    UseHosts(server.Url(), server.Url("/time"));

    const TimeAnswer answer = AskTime();
    ASSERT_TRUE(answer.Time);
    EXPECT_EQ(answer.Time->ToText(), "2026-01-01 00:00:00");
    EXPECT_EQ(answer.Failures, 0);

    ASSERT_TRUE(FetchOffers());
    const auto& vip = *Progress::premShop().GetSpecOfferCached(ShopItemType::VIP);
    EXPECT_TRUE(vip.isPopular);
    EXPECT_FLOAT_EQ(vip.salePercent, 30);
    EXPECT_FLOAT_EQ(vip.savedPercent, 45.5f);
    EXPECT_EQ(vip.hourToHide, 12);
    EXPECT_EQ(vip.hourToNextCanShow, 48);
    // A member's number stands for it; a number that is no member, and a value that is no number, drop their entry.
    EXPECT_EQ(Progress::premShop().GetSpecOfferCached(ShopItemType::Mega_Pack)->hourToHide, 7);
    // The 99 hours belong to the entry with the unknown number 999, so finding them anywhere would
    // mean that it was stored under some other item.
    for (const auto& offer : Progress::premShop().specOfferCacheds)
        EXPECT_NE(offer.hourToHide, 99) << EnumName(offer.type);

    // Blanks around the commas do not matter; a trailing comma or an unknown type drops the whole event.
    ASSERT_EQ(EventTypes(), std::vector{EventType::Stars});
    // The assertion above stops the test if the list is empty, so entry 0 exists here.
    const auto& stars = Progress::premShop().specOfferEventsCacheds[0];
    EXPECT_EQ(stars.targetVal, 5);
    EXPECT_EQ(stars.specOffers, (std::vector{ShopItemType::VIP, ShopItemType::Starter_Pack}));
}

// A refused offer once kept the fields read before the one that failed: a NaN sale reached the save.
TEST_F(RemoteSettings, AValuePastItsFieldRefusesTheWholeOfferAndIsNamed) {
    // Each row holds the fields of one VIP offer and the log text they must cause. 1e39 is a
    // finite double but past the largest float, about 3.4e38, and 2147483648 is one more than a
    // 32-bit int holds. The second row puts a good savePercent before the bad hour, so an offer
    // stored field by field would show. In the last row the raw string leaves \n to the JSON
    // parser, which makes it a real line break that the log must escape again.
    const std::pair<const char*, const char*> offers[] = {
        {R"("salePercent": "NaN", "timeHourToHide": 5)", "the offer VIP: salePercent \"NaN\" is not a number"},
        {R"("savePercent": 20, "timeHourToHide": 1e300)", "the offer VIP: timeHourToHide 1e+300 is out of range"},
        {R"("salePercent": 1e39)", "the offer VIP: salePercent 1e+39 is out of range"},
        {R"("timeHourToNextCanShow": 2147483648)", "timeHourToNextCanShow 2147483648 is out of range"},
        {R"("isPopular": "-inf")", "isPopular \"-inf\" is not a number"},
        {R"("timeHourToHide": "12\n[error] forged")", R"(timeHourToHide "12\n[error] forged" is not a number)"},
    };
    // A copy, not a reference: a reference would follow the cache and compare it with itself.
    const Progress::PremiumShop::SpecOfferCached before = *Progress::premShop().GetSpecOfferCached(ShopItemType::VIP);
    for (const auto& [fields, message] : offers) {
        SCOPED_TRACE(fields);
        const LogCount named(message);
        // Doubled braces are fmt's way to write a single one, so only the lone {} is replaced, by
        // the row's fields.
        const std::string document = fmt::format(R"({{"special_offer": [{{"typeSku": "VIP", {}}}]}})", fields);
        ServerConfigManager::Instance().ConvertJSON_ToSpecOffersData(*ParseJson(document).Value);
        EXPECT_EQ(named.Count(), 1);
        const auto& vip = *Progress::premShop().GetSpecOfferCached(ShopItemType::VIP);
        EXPECT_EQ(vip.salePercent, before.salePercent);
        EXPECT_EQ(vip.savedPercent, before.savedPercent);
        EXPECT_EQ(vip.hourToHide, before.hourToHide);
    }

    // Events are held to the same rule: a target that does not fit drops the event, which leaves
    // the cache empty.
    const LogCount named("the Stars event: target 1e+300 is out of range");
    ServerConfigManager::Instance().ConvertJSON_ToSpecOffersEventsData(
        *ParseJson(R"({"special_offer_events": [{"type": "Stars", "target": 1e300, "specOffers": "VIP"}]})").Value);
    EXPECT_EQ(named.Count(), 1);
    EXPECT_TRUE(Progress::premShop().specOfferEventsCacheds.empty());
}

// One sign and blanks at the ends are accepted, and minus zero is still 0. The largest 64-bit
// value passes, while one more is refused instead of wrapping round to 0.
TEST(TimeAnswer, IsAnUnsignedCountOfSecondsThatMayCarryASign) {
    const std::pair<const char*, std::optional<uint64_t>> bodies[] = {
        {"0", 0},
        {" 1767225600\r\n", 1767225600},
        {"+7", 7},
        {"-0", 0},
        {"18446744073709551615", UINT64_MAX},
        {"-1", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"+-3", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, seconds] : bodies)
        EXPECT_EQ(NetworkManager::ParseSeconds(body), seconds) << body;
}

TEST_F(RemoteSettings, WithoutAHostTheFallbacksApplyAtOnce) {
    int warnings = 0;
    // Only the warnings up to the check after AskTime are judged; what the offers' fallback logs
    // later does not matter here.
    const LogSubscription counting([&](const LogEntry& entry) { warnings += entry.Kind == LogKind::Warning; });
    const TimeAnswer answer = AskTime();
    EXPECT_EQ(warnings, 0) << "no time server is the usual case, not a fault";
    EXPECT_EQ(answer.Failures, 1);
    EXPECT_FALSE(answer.Time);
    EXPECT_LE(answer.Frame, 2);

    ServerConfigManager::Instance().TryLoadJSON_PremiumShopSpecOffers();
    RunFrames(2);
    const auto& config = SpecOffersEventsToShowConfig::instance();
    // The fallback fills the cache from both config lists, so its size is their sum.
    EXPECT_EQ(Progress::premShop().specOfferEventsCacheds.size(),
              config.starsEvents.size() + config.failLevelsEvents.size());
}

TEST_F(RemoteSettings, EveryBadAnswerLeadsToTheFallback) {
    // Both of its answers are good ones, so only the certificate can be the reason for a fallback.
    UntrustedServer untrusted;
    untrusted.Serve("/time", "1767225600");
    untrusted.Serve(ServerConfigManager::URL_CONFIG_PREMIUM_SHOP, kOffers);
    const std::string refused = [] { return LocalServer().Url(); }(); // nobody listens there any more
    // Each path prefix plays the part of a host of its own, with a time and an offers document
    // beneath it. /far has only a time, and /nothing in the table below has neither.
    server.Serve("/letters/time", "17672x5600");
    server.Serve("/negative/time", "-1767225600");
    server.Serve("/huge/time", std::string(100'000, '7'));
    // Seventeen nines fit into 64 bits and so read as a number of seconds. They fail only as a
    // date, which is why the table does not call them unreadable.
    server.Serve("/far/time", "99999999999999999");
    server.Serve("/letters" + std::string(ServerConfigManager::URL_CONFIG_PREMIUM_SHOP), "{\"special_offer\": [");
    // 2 << 20 is 2,097,152 characters. The document is well formed, so its size is the only thing
    // wrong with it.
    server.Serve("/huge" + std::string(ServerConfigManager::URL_CONFIG_PREMIUM_SHOP),
                 "{\"x\": \"" + std::string(2 << 20, 'x') + "\"}");
    server.Serve("/negative" + std::string(ServerConfigManager::URL_CONFIG_PREMIUM_SHOP), "[]");

    // Only an answer that came and cannot be read is a parse failure.
    const struct {
        const char* what;
        std::string host;
        bool unreadable;
    } hosts[] = {
        {"malformed", server.Url("/letters"), true},
        {"not an object", server.Url("/negative"), true},
        {"huge", server.Url("/huge"), false},
        {"past the last date", server.Url("/far"), false},
        {"refused", refused, false},
        {"untrusted", untrusted.Url(), false},
        {"missing", server.Url("/nothing"), false},
    };
    const auto& config = SpecOffersEventsToShowConfig::instance();
    for (const auto& [what, host, unreadable] : hosts) {
        SCOPED_TRACE(what);
        UseHosts(host, host + "/time");
        // Made anew for each host and read before the offers are fetched, so it counts the parse
        // failures of this one time answer.
        const LogCount parseFailures("exception parser");
        const TimeAnswer answer = AskTime();
        EXPECT_EQ(answer.Failures, 1);
        EXPECT_EQ(parseFailures.Count(), unreadable ? 1 : 0);
        EXPECT_FALSE(answer.Time);
        // The round before left its fallback events here, and FetchOffers would take them for the
        // new answer.
        Progress::premShop().specOfferEventsCacheds.clear();
        ASSERT_TRUE(FetchOffers());
        EXPECT_EQ(Progress::premShop().specOfferEventsCacheds.size(),
                  config.starsEvents.size() + config.failLevelsEvents.size());
    }
}

// The answer once went into the log as it came, and the address as given, password and all.
TEST_F(RemoteSettings, ATimeAnswerCannotForgeALogLineNorShowThePassword) {
    // A line break and a terminal escape sequence follow the digits; written raw, either would
    // change how the log reads.
    server.Serve("/time", "17\nerror: forged\x1b[2J" + std::string(40, '7'));
    const std::string address = server.Url("/time");
    // Skipping three characters past the find drops the scheme, so the user and password land
    // between it and the host, and the query at the end.
    UseHosts("", "http://player:secret@" + address.substr(address.find("://") + 3) + "?key=hidden");
    std::vector<std::string> lines;
    const LogSubscription hearing([&](const LogEntry& entry) { lines.push_back(entry.Text); });
    EXPECT_EQ(AskTime().Failures, 1);

    // Points into `lines`, which the subscription still feeds. Anything logged before the last
    // check below could move the strings and leave this dangling.
    const std::string* failure = nullptr;
    for (const std::string& line : lines) {
        EXPECT_THAT(line, testing::Not(testing::ContainsRegex("secret|hidden|player|[\n\x1b]")));
        if (line.starts_with("error: the time server "))
            failure = &line;
    }
    ASSERT_TRUE(failure);
    // A raw string: the log must show a backslash and an n, not a line break.
    EXPECT_THAT(*failure, testing::HasSubstr(R"(exception parser "17\nerror: forged\x1b[2J777)"));
    EXPECT_THAT(*failure, testing::HasSubstr(server.Url("/") + " gave no time"));
}

TEST_F(RemoteSettings, ASlowServerTimesOutAfterFiveSecondsOfFramesWhateverTheTimeScale) {
    server.Stall("/time");
    UseHosts("", server.Url("/time"));
    // Scaled time stands still at 0, so the request can only time out if its wait ignores the
    // scale.
    Time::SetScale(0);
    // At no less than 5 ms a frame, the 301 frames take at least a second and a half of real time.
    const TimeAnswer answer = AskTime();
    EXPECT_EQ(answer.Failures, 1);
    // Every frame went on while the server sat on the request: it had the 300 frames of the 5 s, and the frame that
    // passes them gives up.
    EXPECT_EQ(answer.Frame, NetworkManager::kTimeoutSeconds * Time::kFramesPerSecond + 1);
}

TEST_F(RemoteSettings, TheTimeServerMayBeReplacedOnlyByAWebAddress) {
    // Line breaks and blanks at the ends are trimmed, but a break between two addresses refuses
    // the whole text.
    const std::pair<const char*, std::string> bodies[] = {
        {"trimmed", "  https://time.example.org/now \n"},
        {"http", "http://10.0.0.1:8080/t"},
        {"not a web address", "file:///etc/passwd"},
        {"two lines", "https://a.example\nhttps://b.example"},
        {"blank", "   "},
        {"words", "the time server moved"},
    };
    for (const auto& [what, body] : bodies) {
        SCOPED_TRACE(what);
        const std::optional<std::string> address = NetworkManager::ParseAddress(body);
        // Wrapped in a string_view to compare the text; two plain char pointers would compare by
        // address.
        if (std::string_view(what) == "trimmed")
            EXPECT_EQ(address, "https://time.example.org/now");
        else if (std::string_view(what) == "http")
            EXPECT_EQ(address, "http://10.0.0.1:8080/t");
        else
            EXPECT_FALSE(address);
    }

    // The config host names another time server, which must take the place of the one in the
    // settings. Nothing is served at /first, so a good time shows that /other was asked.
    server.Serve(NetworkManager::kTimeServerAddressPath, " " + server.Url("/other") + "\n");
    server.Serve("/other", "86400");
    UseHosts(server.Url(), server.Url("/first"));
    ASSERT_TRUE(RunPacedUntil(*this, [&] { return NetworkManager::Instance().Address() == server.Url("/other"); }));
    // 86400 seconds are one day, hence the second of January.
    EXPECT_EQ(AskTime().Time->ToText(), "1970-01-02 00:00:00");
}

} // namespace
} // namespace gm

/*
 * Drives rewarded videos, interstitials and cross promotion through AdsWrapper and checks what the
 * caller hears, which card or panel comes up and whether game time stands still meanwhile. A test
 * asks first, which collects every answer in a shared list, and then watches the named card for
 * some seconds and closes it. The ask has to come first, because watching looks the card up by its
 * node name. Faults and remote settings are switched per case to reach the paths where no card
 * comes. The last fixture repeats the missing video over an open map, to see which window the back
 * key reaches.
 */
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "gameplay/game/game.h"
#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/log_count.h"
#include "gameplay/services/no_video_panel.h"
#include "gameplay/services/paced.h"
#include "gameplay/services/plugin_andoid_cross_promo.h"
#include "gameplay/services/server_config_manager.h"
#include "lab/driver/player.h"
#include "platform/ads.h"
#include "platform/cards.h"
#include "platform/service_settings.h"
#include "support/game_test.h"
#include "support/local_server.h"

namespace gm {
namespace {

// How long a rewarded card must run before closing it pays. Tests wait 0.2 seconds more to be
// surely past the end, and 1 second or less to be surely short of it.
constexpr float kAdSeconds = 3;

class Ads : public GameTest {
protected:
    // The settings go in before the wrapper starts, so that it never runs with another countdown
    // than kAdSeconds.
    Ads() {
        ServiceSettings::Use({.AdSeconds = kAdSeconds});
        AdsWrapper::Instance().InitWrapper();
    }

    // Each answer is appended, not stored over the last, so comparing the whole list catches a
    // second answer as well as a wrong one. The two frames give the card or the panel time to come
    // up.
    void AskForVideo() {
        AdsWrapper::Instance().ShowVideo("result reward", [this](bool rewarded) { heard.push_back(rewarded); });
        RunFrames(2);
    }

    // Watches the card on screen for a while, then closes it.
    void Watch(std::string_view cardName, float seconds) {
        // The card must already be on screen, since the node found is used at once. Callers
        // therefore ask for an ad first.
        const Ref<HouseAdCard> card = FindNode(cardName)->Get<HouseAdCard>();
        EXPECT_EQ(Time::Scale(), 0) << "game time runs under the card";
        RunSeconds(seconds);
        // The close takes effect over the next frames; only after them may the time scale be
        // expected back at 1.
        card->Close->Click();
        RunFrames(3);
        EXPECT_EQ(Time::Scale(), 1);
    }

    static bool IsShowing(std::string_view cardName) { return bool(FindNode(cardName)); }

    // The answers in the order they came. An empty list means that the callback never ran, which
    // is not the same as a single false.
    std::vector<bool> heard;
};

TEST_F(Ads, EachOutcomeOfAVideo) {
    struct Case {
        const char* What;
        bool IsVip = false;
        bool HasNoAds = false;
        float WatchSeconds = -1; // none: no card comes
        std::vector<bool> Heard;
    };
    // With a countdown of 3 seconds, 3.2 seconds pays and 1 second does not. A VIP is paid without
    // seeing any card, while a missing video gives no answer at all, only a panel.
    const Case cases[] = {
        {"watched to the end", false, false, kAdSeconds + 0.2f, {true}},
        {"closed early", false, false, 1, {false}},
        {"none available", false, true, -1, {}},
        {"VIP", true, false, -1, {true}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        heard.clear();
        // Both switches are set in every pass, so no case inherits them: the VIP case follows the
        // one without ads and needs that fault off again.
        Progress::game().VIP_Active = test.IsVip;
        ::gm::Ads::Faults().Fail(test.HasNoAds);
        AskForVideo();
        EXPECT_EQ(IsShowing("UI_HouseAd"), test.WatchSeconds >= 0);
        if (test.WatchSeconds >= 0)
            Watch("UI_HouseAd", test.WatchSeconds);
        EXPECT_EQ(heard, test.Heard);
        EXPECT_EQ(bool(FindComponent<NoVideoPanel>()), test.HasNoAds);
        // The panel is closed before the next pass, where a leftover would be found by the same
        // search and fail the case.
        if (const Ref<NoVideoPanel> panel = FindComponent<NoVideoPanel>())
            panel->btnClose->Click();
        RunFrames(2);
    }
}

// The back key is the close button: early it pays nothing, after the countdown (whose ring is then put away) it pays.
TEST_F(Ads, TheBackKeyClosesAVideo) {
    Player person(*this);
    // One second is short of the 3 and must give false; 3.2 seconds is past them and must give
    // true. The second pass also shows that a video closed by the back key leaves the way free for
    // another.
    for (const auto& [seconds, rewarded] : {std::pair{1.f, false}, std::pair{kAdSeconds + 0.2f, true}}) {
        SCOPED_TRACE(seconds);
        heard.clear();
        AskForVideo();
        const Ref<HouseAdCard> card = FindNode("UI_HouseAd")->Get<HouseAdCard>();
        RunSeconds(seconds);
        // The countdown ring is up exactly as long as closing would pay nothing, hence the
        // negation.
        EXPECT_EQ(card->Timer->IsActiveSelf(), !rewarded);
        person.Back();
        RunFrames(3);
        EXPECT_FALSE(IsShowing("UI_HouseAd"));
        EXPECT_EQ(heard, std::vector{rewarded});
        EXPECT_EQ(Time::Scale(), 1);
    }
}

// Closing early has already reported false. The platform's closed event is then fired by hand, and
// the list must still hold that one answer.
TEST_F(Ads, ASkipIsReportedOnce) {
    AskForVideo();
    Watch("UI_HouseAd", 0.5f);
    ::gm::Ads::Listen().RewardedClosed.Fire();
    EXPECT_EQ(heard, std::vector{false});
}

TEST_F(Ads, ACardTakenAwayCountsAsASkipAndTheNextOneShows) {
    AskForVideo();
    // Destroying the node goes round the close button, so the wrapper has to notice the loss
    // itself. If it did not, game time would stay at 0 and the next ask would get no card.
    FindNode("UI_HouseAd")->DestroyNow();
    RunFrames(3);
    EXPECT_EQ(heard, std::vector{false});
    EXPECT_EQ(Time::Scale(), 1);
    AskForVideo();
    Watch("UI_HouseAd", kAdSeconds + 0.2f);
    EXPECT_EQ(heard, (std::vector{false, true}));
}

TEST_F(Ads, WithNoVideoEveryAskPutsUpAPanelAndTheCallerHearsNothing) {
    ::gm::Ads::Faults().Fail();
    AskForVideo();
    // The first panel is left open on purpose: the second ask must put up its own, which makes
    // two, and neither may call back.
    AskForVideo();
    RunSeconds(0.2f);
    EXPECT_EQ(FindComponents<NoVideoPanel>().size(), 2u);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Ads, InterstitialsFollowTheRemoteSwitch) {
    // Each pair is a remote value and whether interstitials are on afterwards. Of these only "1"
    // turns them off; "2" and a missing value leave them on.
    const std::pair<std::optional<std::string>, bool> switches[] = {
        {"1", false}, {"0", true}, {"2", true}, {"", true}, {std::nullopt, true}};
    for (const auto& [value, isOn] : switches) {
        SCOPED_TRACE(value.value_or("missing"));
        ServiceSettings settings;
        // A missing value is made by leaving the key out altogether, which is another case than a
        // key with an empty value.
        if (value)
            settings.RemoteValues["interShow"] = *value;
        // "x7" is no number, so the count must keep the 3 set below. A parser that skipped the
        // letter would give 7 and be caught.
        settings.RemoteValues["InterCount"] = "x7";
        ServiceSettings::Use(settings);
        Game::Instance().NeedWatchVideoForInterstitial = 3;
        AnalyticsManager::MyOnRemoteConfigsUpdateFunction();
        EXPECT_EQ(Game::Instance().NeedIntestitial, isOn);
        EXPECT_EQ(Game::Instance().NeedWatchVideoForInterstitial, 3);
    }
    // A count that does read replaces the old one, which shows that the 3 above survived because
    // of its text and not because counts are ignored.
    ServiceSettings::Use({.RemoteValues = {{"InterCount", "5"}}});
    AnalyticsManager::MyOnRemoteConfigsUpdateFunction();
    EXPECT_EQ(Game::Instance().NeedWatchVideoForInterstitial, 5);
}

// Counts how often the caller's continuation runs. While interstitials are off, or for a VIP, it
// does not run at all; with a card it waits for the close; with nothing loaded it runs without a
// card.
TEST_F(Ads, AnInterstitialIsShownOncePerLoadAndNeverToTheVip) {
    int after = 0;
    const auto ask = [&] {
        AdsWrapper::Instance().ShowInterstitial([&] { ++after; });
        RunFrames(2);
    };
    Game::Instance().NeedIntestitial = false;
    ask();
    EXPECT_EQ(after, 0) << "while they are off";

    Game::Instance().NeedIntestitial = true;
    Progress::game().VIP_Active = true;
    ask();
    EXPECT_EQ(after, 0) << "for a VIP";
    Progress::game().VIP_Active = false;

    // The continuation must wait for the card: the count is still 0 while the card is up and
    // becomes 1 once it is closed.
    ask();
    EXPECT_EQ(after, 0);
    Watch("UI_HouseAd", 0.5f);
    EXPECT_EQ(after, 1);

    // The start-up loaded only one.
    ask();
    // No card comes this time, yet the count goes from 1 to 2, so a caller that waits for its
    // continuation is not left hanging.
    EXPECT_FALSE(IsShowing("UI_HouseAd"));
    EXPECT_EQ(after, 2);
    // The continuation is optional; this call only has to run through without one.
    AdsWrapper::Instance().ShowInterstitial();
    RunFrames(2);
}

TEST_F(Ads, CrossPromotionTakesEveryThirdTurnOnceItsSettingsHaveLoaded) {
    LocalServer server;
    server.Serve("/admin/project/getconfig/11/46/settings.json", R"({"videos": ["next game"]})");
    server.Serve("/admin/project/getconfig/11/146/settings.json", R"({"ShowRate": 2})");
    // This settings object is built afresh and does not carry the fixture's values, so AdSeconds
    // is named again. The server's address has to be in place before AddressOf is asked for the
    // two files.
    ServiceSettings::Use({.ConfigHost = server.Url(), .AdSeconds = kAdSeconds});
    PluginAndoidCrossPromo& cross = PluginAndoidCrossPromo::Instance();
    cross.Init(ServerConfigManager::AddressOf("/admin/project/getconfig/11/46/settings.json"),
               ServerConfigManager::AddressOf("/admin/project/getconfig/11/146/settings.json"));
    // Init only starts the loading. The two files arrive over a real local connection, so
    // readiness is waited for with paced frames instead of a fixed number of them.
    EXPECT_FALSE(cross.IsReady());
    ASSERT_TRUE(RunPacedUntil(*this, [&] { return cross.IsReady(); }));

    // With a ShowRate of 2 the first two turns go to the usual card and the third to cross
    // promotion. Videos and interstitials share the count: here a video, an interstitial, then the
    // video that becomes UI_CrossPromo.
    AskForVideo();
    Watch("UI_HouseAd", 0.5f);
    AdsWrapper::Instance().ShowInterstitial();
    RunFrames(2);
    Watch("UI_HouseAd", 0.5f);
    // Created just before the third ask, so that only this video's reward is counted.
    const LogCount paid("InvokeRewardSuccess!!!");
    AskForVideo();
    ASSERT_TRUE(IsShowing("UI_CrossPromo"));
    Watch("UI_CrossPromo", kAdSeconds + 0.2f);
    // The false is from the first video and the true from the cross promotion; the interstitial
    // between them adds nothing.
    EXPECT_EQ(heard, (std::vector{false, true}));
    EXPECT_EQ(paid.Count(), 1);

    // It has no video until it has loaded the next, a second after the close.
    EXPECT_FALSE(cross.IsReady());
    RunSeconds(1.1f);
    EXPECT_TRUE(cross.IsReady());
}

TEST_F(Ads, ACrossPromotionVideoClosedEarlyReportsNothing) {
    LocalServer server;
    server.Serve("/videos", "{}");
    // A rate of 0 gives the very first ask to cross promotion, so no turns have to be used up
    // before it.
    server.Serve("/rates", R"({"ShowRate": 0})");
    PluginAndoidCrossPromo::Instance().Init(server.Url("/videos"), server.Url("/rates"));
    ASSERT_TRUE(RunPacedUntil(*this, [] { return PluginAndoidCrossPromo::Instance().IsReady(); }));
    AskForVideo();
    Watch("UI_CrossPromo", 0.5f);
    // An early close leaves the list empty here, where the usual card would have reported false.
    EXPECT_TRUE(heard.empty());
}

// A rate past int's range once became whatever the cast made of it.
TEST_F(Ads, AShowRateThatIsNoCountOfRequestsLoadsNoVideo) {
    LocalServer server;
    server.Serve("/videos", "{}");
    // 2147483648 is one more than the largest 32-bit int, and 1e300 is far beyond it on either
    // side. 2.6 lies in range and is rounded, so it loads.
    const std::pair<const char*, bool> rates[] = {
        {"1e300", false}, {"-1e300", false}, {"2147483648", false}, {"2.6", true}};
    for (size_t i = 0; i < std::size(rates); ++i) {
        const auto& [rate, loads] = rates[i];
        SCOPED_TRACE(rate);
        // Each rate gets an address of its own, /rates/0 to /rates/3, so no pass can read the
        // answer of another.
        const std::string path = fmt::format("/rates/{}", i);
        server.Serve(path, fmt::format(R"({{"ShowRate": {}}})", rate));
        const LogCount refused("is no count of requests");
        PluginAndoidCrossPromo::Instance().Init(server.Url("/videos"), server.Url(path));
        // Waits for either outcome, ready or refused in the log. Waiting for readiness alone would
        // run out of time for the three rates that are refused.
        ASSERT_TRUE(
            RunPacedUntil(*this, [&] { return PluginAndoidCrossPromo::Instance().IsReady() || refused.Count(); }));
        EXPECT_EQ(PluginAndoidCrossPromo::Instance().IsReady(), loads);
    }
    // Only the last pass loaded, so the rate read here comes from 2.6.
    EXPECT_EQ(PluginAndoidCrossPromo::Instance().ShowRate(), 3) << "2.6 requests round to 3";
}

// The panel is the window on top: the back key closes it, as its button would, and leaves the shop beneath.
class NoVideoOverTheShop : public MapTest {};

// The fault is set before the map opens, so the tap on the shop's video button brings the panel
// and no card. A single press of back must then be used up by the panel: if it also reached the
// shop, the state would no longer be PremiumShop.
TEST_F(NoVideoOverTheShop, TheBackKeyClosesThePanelAndNotTheShop) {
    ::gm::Ads::Faults().Fail();
    OpenMap();
    person.Tap("SHOP");
    RunSeconds(1.5f);
    person.Tap("RESOURCES/column/common/video/buttons/button");
    RunSeconds(0.5f);
    ASSERT_TRUE(FindComponent<NoVideoPanel>());
    person.Back();
    RunSeconds(0.5f);
    EXPECT_FALSE(FindComponent<NoVideoPanel>());
    EXPECT_EQ(*Game::currentState, Game::GameState::PremiumShop);
}

} // namespace
} // namespace gm

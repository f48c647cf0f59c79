/*
 * Feeds a running game damaged answers in place of those from outside services, and counts what
 * goes wrong. RunServiceRounds signs the player in, opens the shop and then deals the rounds out
 * in turn to one ServiceRounds object, which damages a fresh copy of a good text and passes it to
 * the game's own reader. Each round adds its own findings to a list, and the caller's check adds
 * the session's. The rounds share one session, so what the game keeps from one round is still
 * there in the next.
 */
#include "lab/commands/fuzz_service_rounds.h"

#include "engine/scene/find.h"
#include "engine/storage/json.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/services/game_cloud_save_wrapper.h"
#include "gameplay/services/network_manager.h"
#include "gameplay/services/server_config_manager.h"
#include "gameplay/shop/map_premium_shop.h"
#include "lab/driver/mutator.h"
#include "platform/cross_promo.h"
#include "platform/game_services.h"
#include "platform/saved_games.h"
#include "platform/service_settings.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace gm::lab {
namespace {

namespace fs = std::filesystem;

// Numbers stand here both bare and as strings (`isPopular` is 1 in one offer and "0" in the
// other), and one percentage has a fraction, so the undamaged text already takes the reader
// through several forms.
constexpr const char* kOffers = R"({"special_offer": [
  {"typeSku": "VIP", "isPopular": 1, "salePercent": 50, "savePercent": 60, "timeHourToHide": 24,
   "timeHourToNextCanShow": 48},
  {"typeSku": "Starter_Pack", "isPopular": "0", "salePercent": 30.5, "savePercent": 45, "timeHourToHide": 72,
   "timeHourToNextCanShow": 0}],
 "special_offer_events": [{"type": "Stars", "target": 5, "specOffers": "VIP, Starter_Pack"},
                          {"type": "FailLevels", "target": 2, "specOffers": "Starter_Pack"}]})";

// Sizes and counts that a damaged or forged file may claim.
constexpr std::array<const char*, 12> kEdgeCounts = {"0",
                                                     "-1",
                                                     "1",
                                                     "2147483647",
                                                     "2147483648",
                                                     "4294967295",
                                                     "4294967296",
                                                     "100000000000",
                                                     "9223372036854775807",
                                                     "18446744073709551615",
                                                     "18446744073709551616",
                                                     "1e300"};

// A services.json that a player wrote by hand.
constexpr const char* kSettings = R"({"ConfigHost": "https://config.example.org", "AdSeconds": 5,
 "AdsAvailable": true, "LogFileKilobytes": 256, "RemoteValues": {"interShow": "0", "InterCount": "3"}})";

// The order counts twice: RunServiceRounds casts `round % 3` to a Kind, and kKindNames is indexed
// by it. A new kind needs a change in both places and a branch in Run.
enum class Kind { Offers, CloudSizes, Answers };

// Where the copy's two times and its three blocks' sizes begin: "ticks ticks\n", then "label size\n" and the bytes.
std::vector<size_t> NumbersOfTheHeaders(const std::string& copy) {
    // Skips the copy's first line; the two times stand on the second, parted by a space.
    size_t at = copy.find('\n') + 1;
    std::vector<size_t> numbers{at, copy.find(' ', at) + 1};
    at = copy.find('\n', at) + 1;
    for (int block = 0; block < 3; ++block) {
        const size_t size = copy.find(' ', at) + 1;
        numbers.push_back(size);
        const size_t bytes = copy.find('\n', size) + 1;
        // Past the block's bytes and the one character after them. With "save 12\n" at 40, the
        // size begins at 45 and the bytes at 48, so the next label is at 48 + 12 + 1 = 61. The
        // sizes must be true for this walk, so it is made on the good copy before anything is
        // replaced.
        at = bytes + std::stoull(copy.substr(size, bytes - size)) + 1;
    }
    // Five positions: two times, then three sizes.
    return numbers;
}
constexpr const char* kKindNames[] = {"offers file", "cloud copy's sizes", "service answer"};

// The mutator and the random stream both start from the one seed and run on from round to round,
// so a round can be repeated only by playing those before it as well.
class ServiceRounds {
public:
    ServiceRounds(Session& session, uint64_t seed, std::string pristineCloud)
        : _session(session), _mutator(seed), _pristineCloud(std::move(pristineCloud)), _random(seed) {}

    std::vector<std::string> Run(Kind kind) {
        std::vector<std::string> problems;
        if (kind == Kind::Offers)
            ReceiveOffers(problems);
        if (kind == Kind::CloudSizes)
            ReadCloudCopy(problems);
        if (kind == Kind::Answers)
            ReadAnswers(problems);
        return problems;
    }

private:
    // Relies on Range leaving out its upper bound: an index of 12 would lie past the end of the
    // table.
    const char* AnyEdge() { return kEdgeCounts[static_cast<size_t>(_random.Range(0, int(kEdgeCounts.size())))]; }

    // A refused offer may leave nothing of itself, least of all a number that is none.
    void ReceiveOffers(std::vector<std::string>& problems) {
        // Damaged from the good text each time, so damage does not pile up. Text that does not
        // parse, or whose root is no object, never reaches the shop.
        const ParsedJson parsed = ParseJson(_mutator.Mutate(kOffers));
        if (parsed.Value && parsed.Value->What == Json::Kind::Object)
            ServerConfigManager::Instance().OnCompleateLoadJSON_PremiumShop(*parsed.Value);
        _session.RunFrames(2);
        // Looks at whatever offers the game holds now, including those kept from earlier rounds,
        // and even if this round's file was turned away.
        for (const auto& offer : Progress::premShop().specOfferCacheds) {
            if (!std::isfinite(offer.salePercent) || !std::isfinite(offer.savedPercent))
                problems.push_back(fmt::format("the offer {} holds a sale of {} and a saving of {}",
                                               EnumName(offer.type), offer.salePercent, offer.savedPercent));
        }
    }

    // One of the copy's numbers (the two times, or a block's size) says what it likes. The copy must either read or
    // be set aside, never stay in the way of the next upload.
    void ReadCloudCopy(std::vector<std::string>& problems) {
        std::string text = _pristineCloud;
        const std::vector<size_t> numbers = NumbersOfTheHeaders(text);
        const size_t start = numbers.at(static_cast<size_t>(_random.Range(0, int(numbers.size()))));
        // Only the digits are replaced, so the space or line break after them stays. A block's
        // size "12" may become "-1" while its bytes remain as they were, and then the header and
        // the contents disagree.
        text.replace(start, text.find_first_not_of("0123456789", start) - start, AnyEdge());
        const fs::path path = fs::path(SavedGames::Folder()) / "GRM3D.savedgame";
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // in the file before the game loads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

        // Shared with the callback, which may run in a later frame or after this method has
        // returned; a reference to a local could dangle by then.
        const auto read = std::make_shared<bool>(false);
        GameCloudSaveWrapper::instance().LoadGameSaves(
            [read](const GameCloudSaveWrapper::CloudProgress&, DateTime) { *read = true; });
        _session.RunFrames(3);
        std::error_code ignored;
        // An unchanged size is taken to mean that the damaged copy still lies there. A copy moved
        // away, or replaced by one of another length, passes.
        if (!*read && fs::exists(path, ignored) && fs::file_size(path, ignored) == text.size())
            problems.push_back(fmt::format("a copy that did not read stayed in place: {}", text.substr(0, 60)));
        // Copies that were set aside would otherwise gather in the folder over thousands of
        // rounds.
        for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), ignored)) {
            if (entry.path().string().find(".damaged-") != std::string::npos)
                fs::remove(entry.path(), ignored);
        }
    }

    // Only that nothing throws or crashes: either a value or a refusal is fine.
    void ReadAnswers(std::vector<std::string>& problems) {
        // The doubled braces are fmt's escape: the text comes out as {"ShowRate": 3}. It is
        // mutated even when it holds an edge value, and whatever parses is handed on, object or
        // not.
        const std::string rate = fmt::format(R"({{"ShowRate": {}}})", _random.Chance(0.5f) ? AnyEdge() : "3");
        if (const ParsedJson parsed = ParseJson(_mutator.Mutate(rate)); parsed.Value)
            (void)CrossPromo::ShowRateOf(*parsed.Value);
        // An edge value goes in just as it is; only the ordinary number is mutated.
        const std::string seconds = _random.Chance(0.5f) ? AnyEdge() : _mutator.Mutate("1767225600");
        (void)NetworkManager::ParseSeconds(seconds);
        ReadSettings(problems);
        _session.RunFrames(1);
    }

    // Settings either stop the game with a reason or hold what the game can use.
    void ReadSettings(std::vector<std::string>& problems) {
        // StartupError is the one accepted refusal. Any other exception is not caught here and
        // leaves the round.
        try {
            const ServiceSettings settings = ServiceSettings::Parse(_mutator.Mutate(kSettings), "services.json");
            // The range is written as a negation so that a NaN is reported too; `AdSeconds < 0 ||
            // AdSeconds > 3600` would be false for it. Both 0 and 3600 are allowed.
            if (settings.LogFileKilobytes < 1 || !(settings.AdSeconds >= 0 && settings.AdSeconds <= 3600))
                problems.push_back(fmt::format("settings were taken with a log bound of {} KiB and ads of {} s",
                                               settings.LogFileKilobytes, settings.AdSeconds));
        } catch (const StartupError&) {
        }
    }

    Session& _session;
    Mutator _mutator;
    std::string _pristineCloud;
    // Each draw moves the stream on, so adding or dropping one changes all later rounds of the
    // same seed.
    RandomStream _random;
};

} // namespace

// Points to a string literal, which lives as long as the program; the caller frees nothing.
const char* ServerOffersDocument() {
    return kOffers;
}

// The session's game must have been started already.
int RunServiceRounds(Session& session, int rounds, uint64_t seed, const std::string& pristineCloud,
                     const ProblemCheck& problemsOf) {
    GameServices::Authenticate({});
    // With the shop open at its offers, each offers file is shown on their tiles too.
    if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance())
        shop->Show(Map_PremiumShop::Sections::special_offers);
    session.RunFrames(2);
    ServiceRounds run(session, seed, pristineCloud);
    int problems = 0;
    for (int round = 0; round < rounds; ++round) {
        // Rounds 0, 1 and 2 are offers, cloud sizes and answers, and round 3 is offers again; 300
        // rounds give 100 of each.
        const Kind kind = static_cast<Kind>(round % 3);
        std::vector<std::string> found = run.Run(kind);
        // Asked after every round, so that a logged failure is reported under the round that
        // caused it. A lasting fault, such as a balance that stays below zero, may be counted
        // again each time.
        for (std::string& problem : problemsOf(session))
            found.push_back(std::move(problem));
        for (const std::string& problem : found) {
            std::cout << fmt::format("problem: service round {}, a damaged {}: {}\n", round, kKindNames[int(kind)],
                                     problem);
            // Counts problems, not rounds: one round can add several.
            ++problems;
        }
    }
    return problems;
}

} // namespace gm::lab

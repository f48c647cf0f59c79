/*
 * Damages a copy of a pristine save in one of four ways, starts the game on it and lists what was
 * lost or went wrong. RunSaveRound builds a Round for a single use: it reads the pristine save
 * into entries, changes them, writes them as the current save file, and lets the caller's tools
 * start a Session on that folder. What the player holds is then read through Progress by Earned
 * and compared by Differences. Problems pile up as sentences, and an empty list means that none
 * was found.
 */
#include "lab/commands/fuzz_save_rounds.h"

#include "engine/math/saturating.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preference_text.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/services/notification_wrapper.h"
#include "gameplay/shop/gift_boxes/reward_credit.h"
#include "gameplay/shop/shop_catalog.h"
#include "platform/notifications.h"

#include <fmt/core.h>

#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace gm::lab {
namespace {

namespace fs = std::filesystem;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kCredit = 100;
const std::string kSlotKey = "System.Int32+curProgressSelected";

// Values that no member of a record reads: numbers out of form or range, a truth that is neither, a member name
// that no enumeration has.
const std::string kUnreadable[] = {"",    "1e9",    "0x10",      "NaN", "2147483648", "-2147483649",
                                   "yes", "Bronze", "2025-02-30"};
// And damage that breaks the text itself.
const std::string kBreaking[] = {std::string(1, '\0'), "<", "&bogus;", "]]>"};
const std::string kSlots[] = {"0", "1", "2", "3", "5", "-1", "2147483647", "-2147483648", "", "x"};

using Counter = int Progress::Game::*;
// The name is also the element's name in the saved text, as CounterAtEdge builds its pattern from
// it; a misspelt one would match nothing and leave that counter untouched without a word.
const std::pair<const char*, Counter> kCounters[] = {
    {"Currency", &Progress::Game::Currency},
    {"Alloy", &Progress::Game::Alloy},
    {"Chems", &Progress::Game::Chems},
    {"Electronics", &Progress::Game::Electronics},
    {"Energycell", &Progress::Game::Energycell},
    {"GoldenKeys", &Progress::Game::GoldenKeys},
    {"SilverKeys", &Progress::Game::SilverKeys},
    {"ReviveCount", &Progress::Game::ReviveCount},
    {"Stars", &Progress::Game::Stars},
    {"RubiesCollected", &Progress::Game::RubiesCollected},
    {"ResourcesCollected", &Progress::Game::ResourcesCollected},
    {"CivilsKilled", &Progress::Game::CivilsKilled},
    {"EnemiesKilled", &Progress::Game::EnemiesKilled},
    {"BossKilled", &Progress::Game::BossKilled},
    {"countFailLevels", &Progress::Game::countFailLevels},
    {"countOpened_GoldenBoxes", &Progress::Game::countOpened_GoldenBoxes},
    {"CountUnboxedGiftBoxes", &Progress::Game::CountUnboxedGiftBoxes},
};
// With a credit of 100, kMost and kMost - 1 would both pass the top of int, while -1 would cross
// zero to 99.
constexpr int kEdges[] = {kMost, kMost - 1, kLeast, -1, 0};

PreferenceMap ReadEntries(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    PreferenceMap entries;
    ParsePreferences(text.str(), entries);
    return entries;
}

void WriteEntries(const fs::path& file, const PreferenceMap& entries) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << FormatPreferences(entries);
}

// The slot number's key starts with "System.Int32+", so it is not among these and is changed by
// SlotNumber alone.
std::vector<std::string> RecordKeys(const PreferenceMap& entries) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries) {
        if (key.starts_with("Progress+") && key.find("+unreadable") == std::string::npos)
            keys.push_back(key);
    }
    return keys;
}

// Range has to leave out its upper bound for the index to stay inside, and the list must not be
// empty. The result refers into the list: when that is a temporary, as with RecordKeys, the caller
// has to copy the item in the same statement.
template <class T>
const T& AnyOf(const std::vector<T>& items, RandomStream& random) {
    return items[static_cast<std::size_t>(random.Range(0, static_cast<int>(items.size())))];
}

template <class T, std::size_t N>
const T& AnyOf(const T (&items)[N], RandomStream& random) {
    return items[random.Range(0, static_cast<int>(N))];
}

// What the player has earned, by member: the balances and counters, every level's stars, the cars owned.
std::map<std::string, int> Earned() {
    std::map<std::string, int> earned;
    for (const auto& [name, counter] : kCounters)
        earned[name] = Progress::game().*counter;
    for (const auto& pack : Progress::levels().Packs) {
        for (const auto& level : pack.Levels)
            earned[fmt::format("StarsCurrent of {}_{}", pack.Pack, level.Level)] = level.StarsCurrent;
    }
    for (const auto& car : Progress::cars().List)
        earned[fmt::format("Buyed of car {}", car.ID)] = car.Buyed;
    return earned;
}

// Goes by the names in then, so an entry found only in now is passed over, and one missing from
// now counts as 0: 3 stars then and no entry now reads "went from 3 to 0". Any change is reported,
// gains too.
std::vector<std::string> Differences(const std::map<std::string, int>& now, const std::map<std::string, int>& then) {
    std::vector<std::string> lost;
    for (const auto& [name, value] : then) {
        const auto found = now.find(name);
        const int held = found == now.end() ? 0 : found->second;
        if (held != value)
            lost.push_back(fmt::format("{} went from {} to {}", name, value, held));
    }
    return lost;
}

class Round {
public:
    Round(const EngineOptions& options, const fs::path& pristineSave, RandomStream& random, const SaveRoundTools& tools)
        : _options(options),
          _pristine(pristineSave),
          _random(random),
          _tools(tools),
          _save(fs::path(options.DataFolder) / PreferenceFile::kCurrent),
          _previous(fs::path(options.DataFolder) / PreferenceFile::kPrevious),
          _entries(ReadEntries(pristineSave)) {}

    std::vector<std::string> Play(SaveRound round, int number) {
        switch (round) {
        case SaveRound::BadValue: BadValue(); break;
        case SaveRound::MissingRecord: MissingRecord(); break;
        case SaveRound::SlotNumber: SlotNumber(number); break;
        case SaveRound::CounterAtEdge: CounterAtEdge(); break;
        }
        return std::move(_problems);
    }

private:
    // One member's text in one record made unreadable. With the save before there, nothing may be lost.
    void BadValue() {
        const std::string key = AnyOf(RecordKeys(_entries), _random);
        std::string& xml = std::get<std::string>(_entries[key]);
        // Finds elements that hold text and no child elements, with the back reference making the
        // closing name match. An element with an empty text counts too, a self-closing one does
        // not.
        static const std::regex kLeaf(R"(<([A-Za-z_]\w*)>([^<]*)</\1>)");
        std::vector<std::smatch> leaves;
        for (auto leaf = std::sregex_iterator(xml.begin(), xml.end(), kLeaf); leaf != std::sregex_iterator(); ++leaf)
            leaves.push_back(*leaf);
        if (leaves.empty())
            return;
        const std::smatch& leaf = AnyOf(leaves, _random);
        const std::string bad = _random.Chance(0.75f) ? AnyOf(kUnreadable, _random) : AnyOf(kBreaking, _random);
        // Worded before the replacement, because leaf holds iterators into xml, which the change
        // makes invalid. The arguments of replace are worked out before it runs, so position and
        // length are still good there. Group 2 is the text alone: 250 becomes 1e9 and the tags
        // stay.
        const std::string what = fmt::format("<{}> of {} as \"{}\"", leaf.str(1), key, bad);
        xml.replace(static_cast<std::size_t>(leaf.position(2)), static_cast<std::size_t>(leaf.length(2)), bad);
        StartOnDamage(what, _random.Chance(0.5f));
    }

    // A record's line gone from a well-formed file: the save before has it, and the log must say so.
    void MissingRecord() {
        const std::string key = AnyOf(RecordKeys(_entries), _random);
        _entries.erase(key);
        const std::string warning = fmt::format("The saved {} is missing", key);
        int told = 0;
        // Listens until the function ends. The comparison adds 1 for an entry that begins with the
        // warning and 0 for others. Exactly 1 is wanted, with or without the save before, so
        // silence and a repeated warning both count as problems.
        const LogSubscription listening([&](const LogEntry& entry) { told += entry.Text.find(warning) == 0; });
        StartOnDamage(key + " gone", _random.Chance(0.75f));
        if (told != 1)
            _problems.push_back(fmt::format("the loss of {} was told {} times", key, told));
    }

    // Whatever the slot number holds, what a run of the game earns is there at the next start.
    void SlotNumber(int number) {
        // Taken in turn by the round's number, so ten rounds in a row cover the list: 12 % 10
        // picks "2".
        const std::string& slot = kSlots[static_cast<std::size_t>(number) % std::size(kSlots)];
        _entries[kSlotKey] = "<int>" + slot + "</int>";
        WriteFiles(true);
        int expected = 0;
        {
            // The first session ends with this block, so the second one starts from what is in the
            // files and not beside a running game.
            Session session(_options);
            _tools.Start(session);
            AddSaturated(Progress::game().Currency, kCredit);
            expected = Progress::game().Currency;
            Collect(session, "slot number " + slot);
        }
        Session again(_options);
        _tools.Start(again);
        if (Progress::game().Currency != expected)
            _problems.push_back(fmt::format("with the slot number \"{}\", {} rubies came back as {}", slot, expected,
                                            Progress::game().Currency));
        Collect(again, "slot number " + slot);
    }

    // Balances and counters at the edges of int, then credits of every kind: none may wrap round, and a
    // notification's id stays a good one.
    void CounterAtEdge() {
        // This record has to be in the pristine save, as [] would add an entry for a missing key.
        std::string& xml = std::get<std::string>(_entries["Progress+Game+p_game"]);
        for (const auto& [name, counter] : kCounters) {
            const std::regex member(fmt::format("<{0}>-?[0-9]+</{0}>", name));
            xml = std::regex_replace(xml, member, fmt::format("<{0}>{1}</{0}>", name, AnyOf(kEdges, _random)));
        }
        WriteFiles(true);
        // Counting on from this id would overflow. It is written before the session starts, so
        // that the game finds it there.
        std::ofstream(fs::path(_options.DataFolder) / "notifications.txt", std::ios::trunc) << kMost << '\n';
        std::map<std::string, int> credited;
        {
            Session session(_options);
            _tools.Start(session);
            // Taken after the start and not from the edges written, so only what the credits did
            // is judged. A wrap shows as a fall: 2147483646 plus 100 would come out negative. A
            // balance that stays put passes.
            const std::map<std::string, int> before = Earned();
            CreditEveryKind();
            credited = Earned();
            for (const auto& [name, value] : before) {
                if (credited[name] < value)
                    _problems.push_back(fmt::format("a credit took {} from {} to {}", name, value, credited[name]));
            }
            const int id = NotificationWrapper::ScheduleLocalNotification(0, "Grindmaw 3D", "test", 600);
            if (id <= 0 || !LocalNotifications::IsScheduled(id))
                _problems.push_back(fmt::format("past the last id, a notification got the id {}", id));
            Collect(session, "counters at the edges");
        }
        Session again(_options);
        _tools.Start(again);
        for (const std::string& lost : Differences(Earned(), credited))
            _problems.push_back("after a restart, " + lost);
        Collect(again, "counters at the edges");
    }

    // Ruby to Energycell are credited in two ways, by CreditReward and by AddBuyed_Resources, so
    // both meet counters near their edges. In these loops, keys and revives go through the first
    // only.
    static void CreditEveryKind() {
        using Reward = GiftBoxesConfig::GiftBox::Reward::Type;
        for (const Reward kind : {Reward::Ruby, Reward::Alloy, Reward::Chems, Reward::Electronics, Reward::Energycell,
                                  Reward::GoldenKeys, Reward::SilverKeys, Reward::Revive})
            CreditReward(kind, kCredit, 0);
        using Resource = PremiumShopConfig::ResourcesTypes;
        for (const Resource kind :
             {Resource::Ruby, Resource::Alloy, Resource::Chems, Resource::Electronics, Resource::Energycell})
            ShopCatalog::AddBuyed_Resources(kind, kCredit);
        ShopCatalog::EnrollmentItemToProgress(ShopItemType::Rubies5);
    }

    // Starts on the damaged save, with or without the save before, and checks that nothing was lost where it was
    // there to fall back on.
    void StartOnDamage(const std::string& what, bool withSaveBefore) {
        // Asked for before WriteFiles: the first call writes the undamaged entries to the same
        // file and starts a game on it, which would undo the damage if it came later.
        const std::map<std::string, int>& pristine = PristineEarned();
        WriteFiles(withSaveBefore);
        Session session(_options);
        _tools.Start(session);
        // Without the save before, a loss is allowed here, and only what ProblemsOf finds is
        // reported.
        if (withSaveBefore) {
            for (const std::string& lost : Differences(Earned(), pristine))
                _problems.push_back(fmt::format("with {} and the save before there, {}", what, lost));
        }
        Collect(session, what);
    }

    // The changed entries go to the current file, the untouched pristine save to the previous one.
    // Removing that one otherwise matters, as rounds that share a folder would find the copy left
    // by an earlier round. A file that is not there is no error.
    void WriteFiles(bool withSaveBefore) {
        WriteEntries(_save, _entries);
        std::error_code ignored;
        if (withSaveBefore)
            fs::copy_file(_pristine, _previous, fs::copy_options::overwrite_existing, ignored);
        else
            fs::remove(_previous, ignored);
    }

    // What the game holds on the pristine save, found by starting it once.
    const std::map<std::string, int>& PristineEarned() {
        // Static, so one start serves every Round of the process. It keeps the values of the first
        // pristine save asked about, so all rounds have to use that same save.
        static std::optional<std::map<std::string, int>> earned;
        if (!earned) {
            WriteEntries(_save, ReadEntries(_pristine));
            Session session(_options);
            _tools.Start(session);
            earned = Earned();
        }
        return *earned;
    }

    void Collect(Session& session, const std::string& what) {
        for (std::string& problem : _tools.ProblemsOf(session))
            _problems.push_back(fmt::format("{}: {}", what, problem));
    }

    const EngineOptions& _options;
    fs::path _pristine;
    RandomStream& _random;
    const SaveRoundTools& _tools;
    fs::path _save;
    fs::path _previous;
    PreferenceMap _entries;
    std::vector<std::string> _problems;
};

} // namespace

const char* NameOf(SaveRound round) {
    // Indexed by the enumerator's value, so the order has to be that of SaveRound, and a new kind
    // needs its name here.
    constexpr const char* kNames[] = {"save with a bad value", "save with a record gone", "slot number",
                                      "save with counters at their edges"};
    return kNames[static_cast<int>(round)];
}

std::vector<std::string> RunSaveRound(SaveRound round, int number, const EngineOptions& options,
                                      const fs::path& pristineSave, RandomStream& random, const SaveRoundTools& tools) {
    return Round(options, pristineSave, random, tools).Play(round, number);
}

} // namespace gm::lab

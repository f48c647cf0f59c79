// Rules on how the levels hang together: every lock can be opened from what lies before it.

#include "gameplay/config/block_levels.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/rocket_parts_config.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Level = LevelsConfig::LevelClass;
using Place = LevelsConfig::PackAndLevel;

// Every walk over the map starts from this level. It is the one level that needs no opener, and
// CheckOpeners makes sure that it has none.
constexpr Place kStart{1, 1};
constexpr int kPacksWithASymbol = 4;
// No level may hold this part. CheckPlacement gets it as `elsewhere`, so a level that also gave it
// would be reported.
constexpr int kRocketPartFromCinematic = 1;

// The tutorials, the rate-us prompt, the cinema and the rocket's cinematic name these levels.
constexpr Place kNamedLevels[] = {{0, 0}, {0, 99}, {1, 1}, {1, 3}, {1, 5}, {2, 2}, {2, 4}};
constexpr Place kRocketPartLevels[] = {{1, 7}, {2, 3}, {2, 6}, {2, 8}};

void CheckNumbering(Session&) {
    const auto& packs = LevelsConfig::Instance().Packs;
    Require(packs.size() <= kPacksWithASymbol, "only packs 0 to 3 have a symbol");
    for (int index = 0; index < std::ssize(packs); ++index) {
        // A pack's number must equal its index, so a list numbered 0, 2, 1 is reported twice, for
        // positions 1 and 2.
        Require(packs[index].Pack == index, "the pack at position {} must have that number", index);
        // FindLevel stops at the first match, so a level whose number repeats an earlier one in
        // its pack could not be looked up.
        RequireUnique(packs[index].Levels, &Level::Level, fmt::format("pack {}", index));
    }
    for (const Place place : kNamedLevels)
        Require(FindLevel(place), "the game needs a level {}", NameOf(place));
}

std::vector<Place> OpenersOf(Place place) {
    return LevelsConfig::Instance().GetPackLevelsWhichOpenedPackLevel(place.Pack, place.Level);
}

// Checks the links in both directions: each target must exist, and each level on the map but the
// first must have an opener. Levels of pack 0 may go without one.
void CheckOpeners(Session&) {
    ForEachLevel([](Place place, const Level& level) {
        for (const Place target : level.LevelsToOpen)
            Require(FindLevel(target), "level {} opens {}, which does not exist", NameOf(place), NameOf(target));
        if (place == kStart)
            Require(OpenersOf(place).empty(), "the first level must have no opener");
        else if (place.Pack > 0)
            Require(!OpenersOf(place).empty(), "no level opens {}", NameOf(place));
        // At most one of the two key counts may be above zero. Zero and negative counts both mean
        // that no such key is asked for.
        Require(level.GoldKeyToUnlockLevel <= 0 || level.SilverKeyToUnlockLevel <= 0,
                "level {}: the golden key hides the silver one", NameOf(place));
    });
}

// The levels that a player gets to by winning at most `starsPerLevel` stages of each, in the order they open, and the
// stars and rubies that gives.
struct Reach {
    // Levels and RubiesBefore grow together, one entry each per level, so an index into one is
    // valid for the other. CheckRoadBlocks relies on that.
    std::vector<Place> Levels;
    std::vector<int> RubiesBefore; // what the stages of the levels reached earlier paid, beside each level
    int Stars = 0;
    int Rubies = 0;

    bool Has(Place place) const { return std::ranges::count(Levels, place) > 0; }
};

// Works out what can be reached by going over all levels again and again until a pass adds
// nothing. List order therefore need not be play order: a level that comes before its opener in
// the list is picked up one pass later.
Reach PlayThrough(int starsPerLevel) {
    Reach reach;
    const auto tryToWin = [&](Place place, const Level& level) {
        // One reached opener is enough, even if several levels open this one.
        const bool isOpened =
            place == kStart || std::ranges::any_of(OpenersOf(place), [&](Place opener) { return reach.Has(opener); });
        // A refusal is not final. Stars only grow, so a level that needs 5 stars is passed over at
        // 3 and taken in a later pass, once another level has brought the sum to 6. The Has test
        // keeps a level from being counted twice.
        if (reach.Has(place) || !isOpened || level.IsLocked_ComingSoon || level.StarsToOpen > reach.Stars)
            return;
        reach.Levels.push_back(place);
        // This must come before the level's own rewards are added. If the first level pays 10, 20
        // and 30 rubies, its entry is 0 and the second level's is 60.
        reach.RubiesBefore.push_back(reach.Rubies);
        // A level cannot give more stars than it has stages: with a limit of 3, five stages give 3
        // stars and two stages give 2. The rubies below come from the same first stages.
        const int won = std::min(starsPerLevel, static_cast<int>(level.Stages.size()));
        reach.Stars += won;
        for (int stage = 0; stage < won; ++stage)
            reach.Rubies += level.Stages[stage].RewardCurrency;
    };
    // The -1 wraps to the largest size_t, which no list size equals, so the first pass always
    // runs. The loop ends because each level is added at most once. With 1_1 opening 1_2, the size
    // may go 0, 2, 2, and the second pass stops it.
    for (size_t before = -1; before != reach.Levels.size();) {
        before = reach.Levels.size();
        ForEachLevel(tryToWin);
    }
    return reach;
}

// Asks two questions of the map. A player who takes up to three stars per level must get to every
// level that is not marked as coming soon, and no item may cost more stars than all reachable
// stages give.
void CheckStarLocks(Session&) {
    // The map's "go to stars" only finds levels with fewer than three.
    const Reach hurried = PlayThrough(3);
    // "First" means first in list order, which is the order ForEachLevel visits.
    bool isReported = false;
    ForEachLevel([&](Place place, const Level& level) {
        // Only the first: the levels behind it follow from it.
        if (isReported || place.Pack == 0 || level.IsLocked_ComingSoon || hurried.Has(place))
            return;
        Log::Error("level {} cannot be reached with three stars from each level before it", NameOf(place));
        isReported = true;
    });

    // With no limit on stars, the number of stages decides for each level. Only reached levels
    // count, so the stages of a level marked as coming soon add nothing to the sum.
    const int allStars = PlayThrough(std::numeric_limits<int>::max()).Stars;
    // A generic lambda, because the lists hold different types. An item only needs a
    // NeedStarsToUnlock and a Name.
    const auto requireInReach = [&](const auto& item) {
        Require(item.NeedStarsToUnlock <= allStars, "{} needs more than the {} stars there are", item.Name, allStars);
    };
    std::ranges::for_each(CarsData::Instance().Cars, requireInReach);
    std::ranges::for_each(Gadgets_GunsConfig::Instance().Guns, requireInReach);
    std::ranges::for_each(Gadgets_RamsConfig::Instance().Rams, requireInReach);
    std::ranges::for_each(DronsConfig::Instance().Drones, requireInReach);
    std::ranges::for_each(Bombs_Config::Instance().Bombs, requireInReach);
    for (const auto* gadget : Gadgets_Config::Instance().GetListAbstractGadgets())
        requireInReach(*gadget);
}

// A road block is repaired with the rubies that the levels before it paid, and with resources that they drop.
void CheckRoadBlocks(Session&) {
    const Reach hurried = PlayThrough(3);
    for (size_t i = 0; i < hurried.Levels.size(); ++i) {
        // The places come from a walk over the same packs, so FindLevel finds each of them and its
        // result can be used without a null test.
        const Place place = hurried.Levels[i];
        const BlockLevels::BlockLevel* block =
            BlockLevels::Instance().GetBlockLevelByID(FindLevel(place)->BlockLevelID);
        // A level without a road block has nothing to check.
        if (!block)
            continue;
        // Looks at the levels in front of index i and leaves out level i itself, since its drops
        // come too late to open it. For the first level the range is empty, so nothing counts as
        // dropped. Only the chance of a drop is tested, not the amount.
        const auto isDroppedBefore = [&](std::string_view resource) {
            return std::any_of(hurried.Levels.begin(), hurried.Levels.begin() + i, [&](Place earlier) {
                return std::ranges::any_of(FindLevel(earlier)->ResourcesList, [&](const Level::Resource& drop) {
                    // Cost and drop are matched by the names of their enumerators, so a resource
                    // must be spelled the same in both.
                    return EnumName(drop.ResourceType) == resource && drop.percent > 0;
                });
            });
        };
        for (const auto& cost : block->ResourceToUnlocks) {
            const std::string_view resource = EnumName(cost.ResourceType);
            if (resource == "Ruby")
                Require(cost.Count <= hurried.RubiesBefore[i],
                        "the road block before level {} costs {} rubies, and the levels before it pay {}",
                        NameOf(place), cost.Count, hurried.RubiesBefore[i]);
            else
                Require(isDroppedBefore(resource),
                        "the road block before level {} asks for {}, which no level before "
                        "it drops",
                        NameOf(place), resource);
        }
    }
}

// A key lock asks only for keys that a player can come by without paying: the daily bonus hands out both kinds, and
// the garage's forge silver ones.
void CheckKeyLocks(Session&) {
    using Bonus = DailyBonusConfig::DailyBonusByDayArr::DailyBonusByDay::Type;
    // One entry with a Count above zero on any day is enough. The number of keys given is not
    // compared with the number a lock asks for.
    const auto isDaily = [](Bonus kind) {
        return std::ranges::any_of(DailyBonusConfig::Instance().DailyBonusesList, [&](const auto& day) {
            return std::ranges::any_of(day.ListProgressiveDailyBonuses,
                                       [&](const auto& bonus) { return bonus.BonusType == kind && bonus.Count > 0; });
        });
    };
    const bool isForged = GameConstants::instance().ForgeSilverKeyTime > 0;
    ForEachLevel([&](Place place, const Level& level) {
        if (level.GoldKeyToUnlockLevel > 0)
            Require(isDaily(Bonus::Key_Golden), "level {} asks for golden keys, which the daily bonus never gives",
                    NameOf(place));
        if (level.SilverKeyToUnlockLevel > 0)
            Require(isDaily(Bonus::Key_Silver) || isForged,
                    "level {} asks for silver keys, which neither the daily bonus nor the forge gives", NameOf(place));
    });
}

// Each id that a level's `member` holds is an entry's, and each entry but `elsewhere` is on exactly one level.
template <class Entry>
void CheckPlacement(const std::vector<Entry>& entries, int Level::* member, std::string_view what, int elsewhere = -1) {
    // The pointer to member lets one function serve both rocket parts and road blocks. It counts
    // how many levels hold each id, then compares the counts with what each entry should have.
    RequireUnique(entries, &Entry::ID, what);
    std::map<int, int> uses;
    ForEachLevel([&](Place place, const Level& level) {
        const int id = level.*member;
        // -1 marks a level that holds nothing of this kind, so it is neither looked up nor
        // counted.
        if (id == -1)
            return;
        Require(FindFirst(entries, &Entry::ID, id), "level {} has the unknown {} {}", NameOf(place), what, id);
        Require(place.Pack > 0, "level {} is not on the map, so it can have no {}", NameOf(place), what);
        ++uses[id];
    });
    for (const Entry& entry : entries) {
        // With `elsewhere` at 1 and a single level holding part 2, the counts wanted are 0 for
        // part 1 and 1 for part 2, and both hold. The default of -1 singles out no entry with a
        // valid id.
        const int wanted = entry.ID == elsewhere ? 0 : 1;
        Require(entry.ID >= 1, "a {} id must be 1 or more", what);
        // Reading `uses` with an id that no level holds adds it with a count of 0, so an unplaced
        // entry is reported as being on 0 levels.
        Require(uses[entry.ID] == wanted, "{} {} is on {} levels, not {}", what, entry.ID, uses[entry.ID], wanted);
    }
}

void CheckPartsAndBlocks(Session&) {
    const auto& parts = RocketPartsConfig::instance().Parts;
    Require(FindFirst(parts, &RocketPartsConfig::Part::ID, kRocketPartFromCinematic),
            "the cinematic gives rocket part 1");
    CheckPlacement(parts, &Level::RocketPartID, "rocket part", kRocketPartFromCinematic);
    for (const Place place : kRocketPartLevels) {
        const Level* level = FindLevel(place);
        // The null test must come first, since a named level that does not exist has no
        // RocketPartID to read.
        Require(level && level->RocketPartID != -1, "the rocket's cinematic drops a part on level {}", NameOf(place));
    }
    CheckPlacement(BlockLevels::Instance().LevelsBlockers, &Level::BlockLevelID, "road block");
}

// The rules share no state. CheckStarLocks and CheckRoadBlocks each work out their own Reach, so
// the order in which rules run does not change what they find.
const Registered<Rule> kNumbering("config/level-numbers", {CheckNumbering});
const Registered<Rule> kOpeners("config/openers", {CheckOpeners});
const Registered<Rule> kStarLocks("config/star-locks", {CheckStarLocks});
const Registered<Rule> kRoadBlocks("config/road-blocks", {CheckRoadBlocks});
const Registered<Rule> kKeyLocks("config/key-locks", {CheckKeyLocks});
const Registered<Rule> kPartsAndBlocks("config/parts-and-blocks", {CheckPartsAndBlocks});

} // namespace
} // namespace gm::lab

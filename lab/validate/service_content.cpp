// What the game's sounds and the achievements' configuration must hold for the services and the sound to work.

#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_bank.h"
#include "engine/text/localization.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/services/game_center.h"
#include "gameplay/services/map_ui_concent_form.h"
#include "lab/validate/config_rules.h"

#include <set>

namespace gm::lab {
namespace {

// One row of kNamedSounds: what an event must look like in the bank for the game's calls by path
// to work. A row without a Parameter stops after the bus and placement checks. From and To default
// to 0 and 1, so a row spells out its range just where it differs, as the "enemy_timer" row does
// with 0 and 100.
struct NamedSound {
    std::string_view Path;
    SoundBus Bus;
    bool Placed;                     // heard from where it plays
    const char* Parameter = nullptr; // with its range
    float From = 0;
    float To = 1;
};

// The events that the game plays by path, rather than through a template's field.
constexpr NamedSound kNamedSounds[] = {
    {sounds::kMusicLevelA, SoundBus::Music, false, "enemyCount"},
    {sounds::kMusicLevelB, SoundBus::Music, false, "enemyCount"},
    {sounds::kBombDeploy, SoundBus::Sfx, true},
    {sounds::kBombDenied, SoundBus::Sfx, true},
    {sounds::kPlayerHit, SoundBus::Sfx, true},
    {sounds::kRadio, SoundBus::Sfx, true, "inteference_lvl"},
    {sounds::kGrubTimer, SoundBus::Sfx, true, "enemy_timer", 0, 100},
    {sounds::kRamSaw, SoundBus::Sfx, true, "is_ON"},
    {sounds::kRamDrill, SoundBus::Sfx, true, "is_ON"},
    {sounds::kDroneSaw, SoundBus::Sfx, true, "is_ON"},
};

// Holds each row of the table against the bank. A missing event or parameter ends that row alone,
// since the later checks would read through a null pointer or an end iterator; the remaining rows
// are still checked, so one run reports as much as it can.
void CheckNamedSounds(Session&) {
    for (const NamedSound& named : kNamedSounds) {
        const SoundEventDescription* event = Sound::FindEvent(named.Path);
        if (!Require(event != nullptr, "the game plays {}, which the bank lacks", named.Path))
            continue;
        Require(event->Bus == named.Bus, "{} is on the wrong bus", named.Path);
        Require(event->Placed == named.Placed, "{} should {}be heard from where it plays", named.Path,
                named.Placed ? "" : "not ");
        if (!named.Parameter)
            continue;
        const auto parameter = std::ranges::find(event->Parameters, named.Parameter, &SoundParameter::Name);
        if (!Require(parameter != event->Parameters.end(), "{} has no parameter \"{}\"", named.Path, named.Parameter))
            continue;
        // Both ends must match exactly, without a tolerance: an "enemy_timer" that runs 0 to 1 in
        // the bank fails, because its row asks for 0 to 100.
        Require(parameter->Min == named.From && parameter->Max == named.To, "\"{}\" of {} does not run {} to {}",
                named.Parameter, named.Path, named.From, named.To);
    }
}

// Adds up the stages of the levels outside pack 0, which CheckAchievementsCanBeWon takes as the
// stars to win. Levels in pack 0 add nothing, however many stages they have.
int CountStages() {
    int stages = 0;
    ForEachLevel([&](LevelsConfig::PackAndLevel place, const LevelsConfig::LevelClass& level) {
        if (place.Pack > 0)
            stages += static_cast<int>(level.Stages.size());
    });
    return stages;
}

int CountBossLevels() {
    int bosses = 0;
    ForEachLevel([&](LevelsConfig::PackAndLevel, const LevelsConfig::LevelClass& level) {
        bosses += BossOf(level) != Pool::Enemy::none;
    });
    return bosses;
}

int CountEquipment() {
    return static_cast<int>(Gadgets_GunsConfig::Instance().Guns.size() + Gadgets_RamsConfig::Instance().Rams.size() +
                            DronsConfig::Instance().Drones.size() + Bombs_Config::Instance().Bombs.size() +
                            Gadgets_Config::Instance().GetListAbstractGadgets().size());
}

int CountTierUpgrades() {
    int upgrades = 0;
    for (const CarsUpgrades::Car& car : CarsUpgrades::instance().Cars)
        upgrades += static_cast<int>(car.Upgrades.size());
    return upgrades;
}

// A part that no level holds can never be found, so the rocket and its achievement stay out of reach. The first part
// comes with a cinematic.
void CheckRocketParts() {
    // A set, since several levels may name the same part and the question is just whether a part's
    // ID turns up at all.
    std::set<int> placed;
    ForEachLevel(
        [&](LevelsConfig::PackAndLevel, const LevelsConfig::LevelClass& level) { placed.insert(level.RocketPartID); });
    const auto& parts = RocketPartsConfig::instance().Parts;
    Require(!parts.empty(), "the rocket has no parts, so \"Spaceman\" cannot be won");
    // Starts at 1 to pass over the part that the cinematic gives. An empty list is reported above
    // and then skips the loop, as 1 < 0 is false.
    for (size_t i = 1; i < parts.size(); ++i)
        Require(placed.contains(parts[i].ID), "rocket part {} lies on no level", parts[i].ID);
}

void CheckAchievementsCanBeWon(Session&) {
    std::set<std::string_view> ids;
    for (const GameCenter::Achievement& row : GameCenter::achievements())
        Require(ids.insert(row.Id_android).second, "two achievements share the id {}", row.Id_android);
    // Counts distinct ids, so a shared id fails here too: 23 rows of which two have the same id
    // leave 22. Adding or removing an achievement means changing this number and its message.
    Require(ids.size() == 23, "there are {} achievements, not 23", ids.size());

    // Compares what the game contains with what an achievement asks for; having exactly enough
    // passes. Four boss levels would read: "Ninja" needs 5 boss levels, and the game has 4.
    const auto atLeast = [](int has, int needs, const char* what, const char* achievement) {
        Require(has >= needs, "{} needs {} {}, and the game has {}", achievement, needs, what, has);
    };
    atLeast(CountBossLevels(), 5, "boss levels", "\"Ninja\"");
    atLeast(CountStages(), 180, "stars to win", "\"Champion\"");
    atLeast(CountEquipment(), 15, "pieces of equipment to buy", "\"Senior Engineer\"");
    atLeast(CountTierUpgrades(), 100, "tier upgrades", "\"Senior Mechanic\"");
    CheckRocketParts();
}

// Texts that the services show by key, and what the services' callers count on in the configuration.
void CheckServiceData(Session&) {
    // The first four keys are written out here, so renaming one in the text tables means renaming
    // it here as well; the last comes from the form's own constant.
    for (const char* key : {"Daily reward available!", "New session is available for watching",
                            "Golden giftbox unlocked!", "Silver giftbox unlocked!", Map_UI_ConcentForm::kLearnMoreKey})
        Require(Localization::HasKey(key), "no text for \"{}\"", key);
    // The rate-us prompt waits for it.
    Require(FindLevel({1, 3}) != nullptr, "there is no level 1_3, so nobody is asked to rate the game");
    const PremiumShopConfig::SpecOffer* vip = PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(ShopItemType::VIP);
    // The pointer is tested first, so a configuration without a VIP offer is reported here too,
    // rather than read through null.
    Require(vip && vip->hourToHide > 0, "the VIP offer must last some hours, or VIP ends as soon as it is bought");
}

const Registered<Rule> kServiceDataRule("services/data", {CheckServiceData});
const Registered<Rule> kNamedSoundsRule("sounds/named", {CheckNamedSounds});
const Registered<Rule> kAchievementsRule("services/achievements", {CheckAchievementsCanBeWon});

} // namespace
} // namespace gm::lab

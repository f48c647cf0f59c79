/*
 * Loads the game's configuration from JSON and keeps one shared object for each class. The static
 * accessors pass their class and asset names to Loaded, which reads the file on the first call and
 * returns the stored object afterwards. LoadConfiguration calls the accessors in turn at startup,
 * so that later calls find the objects ready. The references are mutable, so a change made through
 * one is seen by everyone who uses that configuration.
 */
#include "gameplay/config/configuration.h"

#include "engine/core/assets.h"
#include "engine/core/global.h"
#include "engine/storage/json_record.h"
#include "gameplay/config/block_levels.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/events_deficit_surplus_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/icons_resources.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/config/preloader_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/config/spec_offers_events_to_show_config.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/config/weighted_probability_config.h"

namespace gm {
namespace {

// The class name serves the error message alone; the asset name picks the file.
template <class Config>
Config& Loaded(const char* className, const char* assetName) {
    // There is one such static for each Config type, not for each asset name: a second name used
    // with the same type would still give the first file's object. The optional tells "not read
    // yet" from a configuration whose fields are at their defaults.
    static Global<std::optional<Config>> instance;
    if (!instance->has_value()) {
        // CarsData_Config, for example, becomes config/CarsData_Config.json.
        const std::string file = fmt::format("config/{}.json", assetName);
        // Tested before reading so that the error can name both the class and the full path.
        if (!Assets::Exists(file))
            throw StartupError(
                fmt::format("Error! {} == null. Check Resources! There is no {}", className, Assets::PathOf(file)));
        // The file is parsed before the optional is filled, so if parsing throws, it stays empty
        // and the next call tries again.
        instance->emplace(ReadJsonAsset<Config>(file));
    }
    return instance->value();
}

} // namespace

// For classes that derive from AbstractConfig. They must have an AssetName this base can reach,
// and it stands for the class name in the error too.
template <class T>
T& AbstractConfig<T>::Instance() {
    return Loaded<T>(T::AssetName, T::AssetName);
}

// The body of Instance is in this source file, so other sources can link to it just for the types
// instantiated here. A new class built on AbstractConfig needs its own line.
template struct AbstractConfig<WeightedProbabilityConfig>;
template struct AbstractConfig<EventsDeficitSurplusConfig>;

// ISNSettingsAssetName is private in classes such as CarsData, so Loaded cannot read it for
// itself; a member accessor has to pass it in.
GameConstants& GameConstants::instance() {
    return Loaded<GameConstants>("GameConstants", ISNSettingsAssetName);
}

LevelsConfig& LevelsConfig::Instance() {
    return Loaded<LevelsConfig>("LevelsConfig", ISNSettingsAssetName);
}

MissionsConfig& MissionsConfig::instance() {
    return Loaded<MissionsConfig>("MissionsConfig", ISNSettingsAssetName);
}

EnemiesConfig& EnemiesConfig::Instance() {
    return Loaded<EnemiesConfig>("EnemiesConfig", ISNSettingsAssetName);
}

BlockLevels& BlockLevels::Instance() {
    return Loaded<BlockLevels>("BlockLevels", ISNSettingsAssetName);
}

RocketPartsConfig& RocketPartsConfig::instance() {
    return Loaded<RocketPartsConfig>("RocketPartsConfig", ISNSettingsAssetName);
}

CarsData& CarsData::Instance() {
    return Loaded<CarsData>("CarsData", ISNSettingsAssetName);
}

CarsUpgrades& CarsUpgrades::instance() {
    return Loaded<CarsUpgrades>("CarsUpgrades", ISNSettingsAssetName);
}

// Declared beside CarsUpgrades but read from a file of its own, RanksData_Config.json.
RanksData& RanksData::Instance() {
    return Loaded<RanksData>("RanksData", ISNSettingsAssetName);
}

Gadgets_Config& Gadgets_Config::Instance() {
    return Loaded<Gadgets_Config>("Gadgets_Config", ISNSettingsAssetName);
}

Gadgets_GunsConfig& Gadgets_GunsConfig::Instance() {
    return Loaded<Gadgets_GunsConfig>("Gadgets_GunsConfig", ISNSettingsAssetName);
}

Gadgets_RamsConfig& Gadgets_RamsConfig::Instance() {
    return Loaded<Gadgets_RamsConfig>("Gadgets_RamsConfig", ISNSettingsAssetName);
}

DronsConfig& DronsConfig::Instance() {
    return Loaded<DronsConfig>("DronsConfig", ISNSettingsAssetName);
}

Bombs_Config& Bombs_Config::Instance() {
    return Loaded<Bombs_Config>("Bombs_Config", ISNSettingsAssetName);
}

PremiumShopConfig& PremiumShopConfig::instance() {
    return Loaded<PremiumShopConfig>("PremiumShopConfig", ISNSettingsAssetName);
}

SpecOffersEventsToShowConfig& SpecOffersEventsToShowConfig::instance() {
    return Loaded<SpecOffersEventsToShowConfig>("SpecOffersEventsToShowConfig", ISNSettingsAssetName);
}

DailyBonusConfig& DailyBonusConfig::Instance() {
    return Loaded<DailyBonusConfig>("DailyBonusConfig", ISNSettingsAssetName);
}

WeeklyMissionsConfig& WeeklyMissionsConfig::instance() {
    return Loaded<WeeklyMissionsConfig>("WeeklyMissionsConfig", ISNSettingsAssetName);
}

// Here the class and file names differ by more than a suffix: CinemaConfig reads
// Cinema_Config.json.
CinemaConfig& CinemaConfig::instance() {
    return Loaded<CinemaConfig>("CinemaConfig", ISNSettingsAssetName);
}

IconsResources& IconsResources::instance() {
    return Loaded<IconsResources>("IconsResources", ISNSettingsAssetName);
}

PreloaderConfig& PreloaderConfig::instance() {
    return Loaded<PreloaderConfig>("PreloaderConfig", ISNSettingsAssetName);
}

GiftBoxesConfig& GiftBoxesConfig::instance() {
    return Loaded<GiftBoxesConfig>("GiftBoxesConfig", ISNSettingsAssetName);
}

// The returned references are dropped; the calls matter for filling the stored objects. The first
// failure throws and leaves the rest unread. A configuration not listed here would still load, but
// on first use, when a missing file would interrupt the game.
void LoadConfiguration() {
    GameConstants::instance();
    LevelsConfig::Instance();
    MissionsConfig::instance();
    EnemiesConfig::Instance();
    BlockLevels::Instance();
    RocketPartsConfig::instance();
    CarsData::Instance();
    CarsUpgrades::instance();
    RanksData::Instance();
    Gadgets_Config::Instance();
    Gadgets_GunsConfig::Instance();
    Gadgets_RamsConfig::Instance();
    DronsConfig::Instance();
    Bombs_Config::Instance();
    PremiumShopConfig::instance();
    SpecOffersEventsToShowConfig::instance();
    DailyBonusConfig::Instance();
    WeeklyMissionsConfig::instance();
    CinemaConfig::instance();
    IconsResources::instance();
    PreloaderConfig::instance();
    GiftBoxesConfig::instance();
    WeightedProbabilityConfig::Instance();
    EventsDeficitSurplusConfig::Instance();
}

} // namespace gm

// Every text, sprite, template and scene that the configuration names exists.

#include "content/kit/pool_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/sprite.h"
#include "gameplay/config/block_levels.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/icons_resources.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/config/preloader_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/config/weekly_missions_config.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

// Families of content that are not complete yet: what they lack is a warning. Take a family off when it is made.
constexpr std::string_view kUnfinished[] = {
    // Templates
    "Bonuses/", "Drones/", "GiftBoxes/", "Guns/", "Offers/", "Pool/", "RocketParts/",
    // Sprites
    "card/", "cinematic/", "mission/", "reward/",
    // Scenes
    "cinema_"};

void RequireContent(bool exists, std::string_view what, std::string_view name) {
    if (exists)
        return;
    const auto family =
        std::ranges::find_if(kUnfinished, [&](std::string_view prefix) { return name.starts_with(prefix); });
    // The end test must stay ahead of the warning, which reads the prefix that was found.
    if (family == std::end(kUnfinished))
        Log::Error("there is no {} \"{}\"", what, name);
    else
        Log::Warning("the {}s \"{}*\" are not made yet", what, *family);
}

// Texts do not go through RequireContent, so no unfinished family excuses a missing key.
void RequireTexts(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys)
        Require(Localization::HasKey(key), "there is no text \"{}\"", key);
}

void RequireSprites(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        RequireContent(Sprites::Exists(name), "sprite", name);
}

void RequireTemplates(std::initializer_list<std::string_view> paths) {
    // Existence is tested by really loading the template, so this check does more work than the
    // one for sprites.
    for (const std::string_view path : paths)
        RequireContent(bool(Templates::Load(path)), "template", path);
}

// Covers the cars of the player, the rank icons, the enemies and the models that the preloader
// names. The preloader's paths are checked in their own right, because it keeps lists of its own
// beside those of the cars and enemies.
void CheckCars() {
    for (const auto& car : CarsData::Instance().Cars) {
        RequireTexts({car.Name, car.Description});
        RequireSprites({car.Ico, car.CardUpgIco, car.specOfferCarIco});
        RequireTemplates({car.Patch, car.pathOnlyArt, car.CarOnMap_Patch});
    }
    for (const std::string& rank : RanksData::Instance().ranksIco)
        RequireSprites({rank});
    for (const auto& enemy : EnemiesConfig::Instance().enemiesData) {
        RequireTexts({enemy.name, enemy.description});
        RequireSprites({enemy.ico});
        RequireTemplates({enemy.pathToPrefab});
    }

    const PreloaderConfig& preloader = PreloaderConfig::instance();
    for (const auto& car : preloader.PlayerCars)
        RequireTemplates({car.Path});
    for (const auto& car : preloader.EnemyCars)
        RequireTemplates({car.Path});
    RequireTemplates({preloader.LaunchPad_Path});
}

// Name, description and icon are common to all equipment. The template paths differ from kind to
// kind, so the caller passes them: two for a ram, one for a gun, none for a bomb.
void CheckItem(const EquipmentItem& item, std::initializer_list<std::string_view> paths) {
    RequireTexts({item.Name, item.Description});
    RequireSprites({item.Ico});
    RequireTemplates(paths);
}

void CheckEquipment() {
    for (const auto* gadget : Gadgets_Config::Instance().GetListAbstractGadgets())
        CheckItem(*gadget, {gadget->Path});
    for (const auto& ram : Gadgets_RamsConfig::Instance().Rams)
        CheckItem(ram, {ram.PathLeft, ram.PathRight});
    for (const auto& gun : Gadgets_GunsConfig::Instance().Guns)
        CheckItem(gun, {gun.Path});
    for (const auto& drone : DronsConfig::Instance().Drones)
        CheckItem(drone, {drone.Path});
    // The empty list makes RequireTemplates loop zero times, so a bomb is checked for its texts
    // and icon alone.
    for (const auto& bomb : Bombs_Config::Instance().Bombs)
        CheckItem(bomb, {});
    for (const std::string_view list : PoolListNames())
        RequireTemplates({PoolTemplatePath(list)});
}

// Goes through what the campaign shows on the way: packs, missions, road blocks, rocket parts and
// films, and last two templates that GameConstants names directly.
void CheckCampaign() {
    for (const auto& pack : LevelsConfig::Instance().Packs)
        RequireTexts({pack.Name});
    for (const auto& mission : MissionsConfig::instance().Missions) {
        RequireTexts({mission.Caption, mission.Description, mission.DescriptionOnLevel});
        RequireSprites({mission.Ico});
    }
    for (const auto& destination : MissionsConfig::instance().PreloaderIcos)
        RequireSprites({destination.Ico});
    for (const auto& block : BlockLevels::Instance().LevelsBlockers)
        RequireTexts({block.Description});
    for (const auto& part : RocketPartsConfig::instance().Parts) {
        RequireSprites({part.Ico});
        RequireTemplates({part.PathPart});
    }
    for (const auto& film : CinemaConfig::instance().cinematics) {
        RequireTexts({film.caption});
        RequireSprites({film.ico});
        // Scenes have no helper of their own, so this calls RequireContent directly. A missing
        // scene whose name starts with "cinema_" is a warning, any other an error.
        RequireContent(Scenes::CanLoad(film.sceneName), "scene", film.sceneName);
    }

    const GameConstants& constants = GameConstants::instance();
    RequireTemplates({constants.PathToPrefab_Cocoon, constants.PathToPrefab_missionObjective_collectible_card_RED});
}

void CheckRewards() {
    for (const auto& icon : IconsResources::instance().Icons)
        RequireSprites({icon.Icon});
    for (const auto& mission : WeeklyMissionsConfig::instance().Missions)
        RequireTexts({mission.Description});
    // Only the icons are looked at here. Whether the bonuses themselves make sense is checked by
    // the config/daily-bonus rule.
    for (const auto& day : DailyBonusConfig::Instance().DailyBonusesList) {
        for (const auto& bonus : day.ListProgressiveDailyBonuses)
            RequireSprites({bonus.Ico});
    }
    for (const auto& box : GiftBoxesConfig::instance().GiftBoxes) {
        RequireSprites({box.Ico});
        RequireTemplates({box.Path});
    }
    for (const auto& offer : PremiumShopConfig::instance().SpecialOffers) {
        using enum PremiumShopConfig::SpecOffer::Type;
        // The two car packs are excused from a caption key. The names of the cars themselves are
        // checked in CheckCars.
        const bool isNamedAfterItsCar = offer.specOfferType == CarPack || offer.specOfferType == PremiumCarPack;
        if (!isNamedAfterItsCar)
            RequireTexts({offer.packCaptionNameKey});
        // All three sizes are needed for every offer, the car packs included.
        RequireTemplates({offer.pathToLargeVisual, offer.pathToMediumVisual, offer.pathToSmallVisual});
    }
}

// The four parts do not depend on each other. Their order only sets the order of the messages.
void CheckReferences(Session&) {
    CheckCars();
    CheckEquipment();
    CheckCampaign();
    CheckRewards();
}

const Registered<Rule> kReferences("config/references", {CheckReferences});

} // namespace
} // namespace gm::lab

// The garage played by pointer alone: choosing and turning a car, buying its tiers, and fitting equipment that the
// car then carries into a level.

#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/sound/sound.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "gameplay/cars/gadgets/car_gadget.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_rotate_obj_with_touch.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/weapons/drones/dron.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "lab/driver/player.h"
#include "support/level_test.h"

namespace gm {
namespace {

using Item = Gadgets_GetInfos::Types;

using wired::kGator;

class Garage : public LevelTest {
protected:
    void Open(int carId = kGator) {
        Progress::game().CurrentCarId = carId;
        Progress::cars().GetCarInfo(carId)->Buyed = true;
        Progress::game().Tutorial_CardsUpgrades_Compleate = true; // its hint would cover the tiers
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
        ASSERT_TRUE(RunUntil([] {
            const Ref<Garage_Controller> garage = Garage_Controller::Instance();
            return garage && garage->LastOpennedCategory != CategrEnum::Types::none &&
                   !garage->UI->IsChangingCategory();
        }));
        RunSeconds(0.5f);
    }
    static Garage_Controller& garage() { return *Garage_Controller::Instance(); }
    static Progress::Cars::Car& car(int id = kGator) { return *Progress::cars().GetCarInfo(id); }
    static void Fill(int amount) {
        Progress::Game& purse = Progress::game();
        purse.Currency = purse.Alloy = purse.Chems = purse.Electronics = purse.Energycell = amount;
    }
    static int Purse() {
        const Progress::Game& purse = Progress::game();
        return purse.Currency + purse.Alloy + purse.Chems + purse.Electronics + purse.Energycell;
    }
    static int Tiers(int id = kGator) {
        return static_cast<int>(CarsUpgrades::instance().GetCarUpgrades(id)->Upgrades.size());
    }
    void Tab(std::string_view name) {
        person.Tap(std::string("categories/") + std::string(name));
        RunSeconds(0.8f);
    }
    // Every slot of the car opened, as its tiers would.
    static void OpenSlots(int id = kGator) {
        for (auto* slots : {&car(id).GetGadgets(), &car(id).GetRams(), &car(id).GetGuns(), &car(id).GetDrones()}) {
            for (auto& slot : *slots)
                slot.IsActive = true;
        }
    }
    // A press on a slot brings the list to the items of its kind.
    void ScrollTo(Item kind) {
        person.Tap("slot_" + std::string(EnumName(kind)) + "_0");
        RunSeconds(1);
    }
    // An open info panel may push the item below the list's edge: the list is dragged up until it shows.
    void Reveal(const std::string& widget) {
        for (int i = 0; i < 4 && !person.CanPress(widget); ++i) {
            person.Drag({242, 250}, {242, 400}, 0.3f);
            RunSeconds(0.5f);
        }
    }
    // settle: seconds given to the fit, by default past the guard against a second press.
    void BuyAndFit(Item kind, int id, float settle = 1.2f) {
        ScrollTo(kind);
        const std::string item = std::string(EnumName(kind)) + "_" + std::to_string(id);
        std::string lower = item;
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Reveal(lower);
        person.Tap(lower);
        RunSeconds(0.3f);
        if (person.CanPress("BUY"))
            person.Tap("BUY");
        RunSeconds(0.2f);
        person.Tap("FIT");
        RunSeconds(settle);
    }

    static std::string ModelName(const std::string& path) { return std::string(Templates::Load(path).Name()); }

    Player person{*this};
};

TEST_F(Garage, ACarIsChosenByItsButtonAndTurnedByADragThatWearsOff) {
    Open();
    person.Tap("car_0");
    RunSeconds(Garage_CarPlatform::kChangeSeconds + 0.5f);
    EXPECT_EQ(garage().CurrentCarID, 0);
    EXPECT_EQ(Progress::game().CurrentCarId, 0) << "an owned car becomes the one driven";

    GarageRotateObjWithTouch& turning = *garage().UI->RotateCarSystem;
    const float before = turning.RotateRB->node().Euler().y;
    person.Drag({400, 400}, {900, 400}, 0.4f);
    RunSeconds(0.2f);
    const float turned = turning.RotateRB->node().Euler().y;
    EXPECT_GT(std::abs(DeltaAngle(before, turned)), 10.f);
    RunSeconds(5);
    EXPECT_NEAR(DeltaAngle(turning.RotateRB->node().Euler().y, turning.DefaultAngle()), 0.f, 1.f);
}

TEST_F(Garage, EveryTierIsBoughtWithResourcesAndThePreviewStopsAtTheLast) {
    Fill(1'000'000);
    Open();
    Tab("TUNING");
    bool boxShown = false; // some tiers give a gift box, which drops in for a moment
    for (int tier = 0; tier < Tiers(); ++tier) {
        person.Tap("upgrade_resources");
        RunSeconds(0.3f);
        boxShown = boxShown || Map_UI_GiftBox_Presentation::Instance()->IsShown();
    }
    EXPECT_EQ(car().ActiveLevel_Upgrade, Tiers());
    EXPECT_TRUE(boxShown);
    EXPECT_LT(Purse(), 5'000'000);
    // All bought: the button greys out and takes nothing, and the stats read no value past their lists.
    const int spent = Purse();
    EXPECT_FALSE(person.CanPress("upgrade_resources"));
    person.Tap("upgrade_short");
    person.Tap("tier_" + std::to_string(Tiers()));
    RunSeconds(0.3f);
    EXPECT_EQ(Purse(), spent);
}

// A chosen tier shows what it gives, right after its button: the stat lines their gains, the rest a sign each.
TEST_F(Garage, ATiersPriceLeavesTheTopBarsCounters) {
    Fill(5000);
    Open();
    Tab("TUNING");
    const UI_TopPane& bar = *UI_TopPane::Instance();
    ASSERT_EQ(bar.Currensy_Text->Text(), "5000");
    person.Tap("upgrade_resources");
    RunSeconds(3); // past the counters' roll
    ASSERT_EQ(car().ActiveLevel_Upgrade, 1);
    ASSERT_LT(Progress::game().Currency, 5000);
    EXPECT_EQ(bar.Currensy_Text->Text(), std::to_string(Progress::game().Currency));
    EXPECT_EQ(bar.Alloy_Text->Text(), std::to_string(Progress::game().Alloy));
}

TEST_F(Garage, AChosenTierShowsEachOfItsGains) {
    Open();
    Tab("TUNING");
    const Garage_UI_Upgrade& upgrade = *garage().UI->UpgradeTiers;
    const Garage_UI_Upgrade_UpgInfos& info = *upgrade.UpgInfos;
    for (const int tier : {7, 1}) {
        person.Tap("tier_" + std::to_string(tier));
        RunSeconds(0.3f);
        EXPECT_EQ(info.Panel->SiblingIndex(), upgrade.UpgradeButs[tier - 1]->node().SiblingIndex() + 1) << tier;
        const std::vector<CarsUpgrades::Type>& gains =
            CarsUpgrades::instance().GetCarUpgrades(kGator)->GetUpgrade(tier - 1);
        for (const auto& line : info.StatsInfos)
            EXPECT_EQ(line.Container->IsActiveSelf(), std::ranges::count(gains, line.Type) > 0)
                << "tier " << tier << " " << EnumName(line.Type);
        for (const CarsUpgrades::Type gain : gains)
            EXPECT_TRUE(std::ranges::any_of(info.StatsInfos, [gain](const auto& line) { return line.Type == gain; }))
                << "tier " << tier << " has no sign for " << EnumName(gain);
    }
}

// A tier's info never shows the rank it gives: there are no rank pictures in play.
TEST_F(Garage, ARankTiersInfoHidesItsRank) {
    Open();
    Tab("TUNING");
    const Garage_UI_Upgrade_UpgInfos& info = *garage().UI->UpgradeTiers->UpgInfos;
    ASSERT_GT(CarsUpgrades::instance().GetCarUpgrades(kGator)->GetRankUpg(3), 0);
    info.ImgRankUpgrade->node().SetActive(true);
    person.Tap("tier_4");
    RunSeconds(0.3f);
    EXPECT_FALSE(info.ImgRankUpgrade->node().IsActiveSelf());
    EXPECT_FALSE(info.ImgCurrentRank->node().IsActiveSelf());
}

// A card car's price is its card item alone: the count of its own cards that the tier asks for, red while short.
TEST_F(Garage, ACardCarsPriceIsTheCardItemWithItsCard) {
    constexpr int kBonusCar = 4;
    Fill(1'000'000);
    Open(kBonusCar);
    Tab("TUNING");
    Garage_UI_Upgrade_Prices& prices = *garage().UI->UpgradeTiers->Prices;
    const Garage_UI_Upgrade_Item_Card& card = *prices.itmCard;
    for (const auto& [held, shortOf] : {std::pair{0, true}, {1, false}}) {
        car(kBonusCar).UpgradeCards_Count = held;
        garage().UI->UpgradeTiers->ReInit();
        for (const auto& item : {prices.ItmRes_Alloy, prices.ItmRes_Chems, prices.ItmRes_Energycell,
                                 prices.ItmRes_Electronics, prices.ItmRes_Rubies})
            EXPECT_FALSE(item->node().IsActiveSelf()) << held;
        ASSERT_TRUE(card.node().IsActiveSelf()) << held;
        EXPECT_EQ(card.Text->Text(), "1") << held;
        EXPECT_EQ(card.imgCard->GetSprite().Name(), CarsData::Instance().GetCarData(kBonusCar)->CardUpgIco);
        EXPECT_EQ(card.Animator->GetBool(garage_anim::kIsOn), shortOf) << held;
        EXPECT_EQ(card.Text->Tint, shortOf ? Color(1, 0, 0, 1) : Color::White) << held << ", back to its own colour";
    }
    prices.itmCard->SetCanvasGroup_Alpha(0.4f);
    EXPECT_FLOAT_EQ(card.CanvasGr->Alpha, 0.4f) << "the item fades as a whole";
}

// The tier info shrinks, the strip slides on and the info grows back, each with its sound, and the strip scrolls
// again once it is done.
TEST_F(Garage, AnUpgradeMovesTheStripOnWithItsThreeSounds) {
    Fill(1'000'000);
    Open();
    Tab("TUNING");
    const Garage_UI_Upgrade& upgrade = *garage().UI->UpgradeTiers;
    const std::string slides[] = {upgrade.AudioTierSizeToMinimum, upgrade.AudioChangeTierPosition,
                                  upgrade.AudioTierSizeToMaximum};
    int before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = Sound::TimesPlayed(slides[i]);
    person.Tap("upgrade_resources");
    RunSeconds(0.15f);
    EXPECT_LT(upgrade.UpgInfos->Panel->LocalScale().x, 0.9f);
    RunSeconds(0.3f);
    EXPECT_FALSE(upgrade.scroll->IsEnabled()) << "the player does not fight the slide";
    RunSeconds(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Sound::TimesPlayed(slides[i]), before[i] + 1) << slides[i];
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUpgrade), 1) << "the button itself sounds like work done";
    EXPECT_FLOAT_EQ(upgrade.UpgInfos->Panel->LocalScale().x, 1);
    EXPECT_TRUE(upgrade.scroll->IsEnabled());
}

// After an upgrade the strip slides the next tier to its reference place, unless fewer than ten tiers follow it: then
// it stops where the last eleven stand, or on the first tier of a shorter strip. Shown afresh, it places the next tier
// two frames on, once laid out, and a late tier no further than its end: it rests there at once, with no spring back.
TEST_F(Garage, TheStripBringsInTheNextTierButNoFurtherThanTheLastEleven) {
    Fill(1'000'000);
    Open();
    Tab("TUNING");
    Garage_UI_Upgrade& upgrade = *garage().UI->UpgradeTiers;
    const auto place = [&](int tier) {
        return Garage_UI_Upgrade::kReferenceX - upgrade.UpgradeButs[tier]->node().Get<Widget>()->Position().x;
    };
    car().ActiveLevel_Upgrade = 1;
    upgrade.ReInit();
    const float before = upgrade.grid->Position().x;
    for (const int frame : {0, 1}) {
        EXPECT_EQ(upgrade.grid->Position().x, before) << "frame " << frame;
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(upgrade.grid->Position().x, place(1));

    struct Case {
        int Tiers, Bought, At;
    };
    auto& line = CarsUpgrades::instance().Cars[kGator].Upgrades;
    const auto tiers = line;
    // Where the strip stands from the second frame on, and whether it moved at all over the next half second.
    const auto comesToRest = [&](const Case c) {
        line.assign(tiers.begin(), tiers.begin() + c.Tiers);
        car().ActiveLevel_Upgrade = c.Bought;
        upgrade.ReInit();
        RunFrames(2);
        const float rest = upgrade.grid->Position().x;
        EXPECT_FLOAT_EQ(rest, place(c.At)) << c.Tiers << " tiers, " << c.Bought << " bought";
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames(1);
            EXPECT_FLOAT_EQ(upgrade.grid->Position().x, rest) << c.Tiers << " tiers, " << c.Bought << ", " << frame;
        }
    };
    for (const Case c : {Case{12, 2, 1}, {12, 8, 1}, {12, 12, 1}, {8, 5, 0}})
        comesToRest(c);

    // The slide never goes back on itself: a strip at its end holds still while the info shrinks away.
    for (const Case c : {Case{12, 0, 1}, {12, 1, 2}, {12, 2, 1}, {12, 10, 1}, {12, 11, 1}, {8, 3, 0}}) {
        comesToRest({c.Tiers, c.Bought, std::min(c.Bought, std::max(c.Tiers - 11, 0))});
        person.Tap("upgrade_resources");
        std::vector<float> slide{upgrade.grid->Position().x};
        for (int frame = 0; frame < 54; ++frame) { // the info has shrunk and the strip slid; it grows back
            RunFrames(1);
            slide.push_back(upgrade.grid->Position().x);
        }
        const float end = place(c.At);
        EXPECT_FLOAT_EQ(slide.back(), end) << c.Tiers << " tiers, " << c.Bought << " bought";
        for (std::size_t frame = 1; frame < slide.size(); ++frame)
            EXPECT_LE(std::abs(slide[frame] - end), std::abs(slide[frame - 1] - end) + 0.01f)
                << c.Tiers << " tiers, " << c.Bought << ", frame " << frame;
        RunSeconds(1);
    }
}

// The counter fans out as many cards as are held, up to its size, and says when there are more.
TEST_F(Garage, TheCardCounterShowsTheCardsHeld) {
    Open();
    Tab("TUNING");
    const Garage_UI_Upgrade_CardsUpg& counter = *garage().UI->UpgradeTiers->Cards;
    const std::pair<int, int> cases[] = {{2, 2}, {3, 3}, {5, 3}};
    for (const auto& [held, fanned] : cases) {
        car().UpgradeCards_Count = held;
        garage().UI->UpgradeTiers->ReInit();
        const auto shown =
            std::ranges::count_if(counter.Cards, [](const auto& card) { return card->node().IsActiveSelf(); });
        EXPECT_EQ(shown, fanned) << held;
        EXPECT_EQ(counter.Card4plas->IsActiveSelf(), held > fanned) << held;
    }
}

TEST_F(Garage, CardsThatSufficeAreSpentBeforeResources) {
    Fill(1'000'000);
    car().UpgradeCards_Count = 3;
    Open();
    Tab("TUNING");
    person.Tap("upgrade_cards");
    RunSeconds(0.3f);
    EXPECT_EQ(car().ActiveLevel_Upgrade, 1);
    EXPECT_EQ(car().UpgradeCards_Count, 2);
    EXPECT_EQ(car().UpgradeCards_Level, 1);
    EXPECT_EQ(Purse(), 5'000'000) << "cards that suffice are always used";
    person.Tap("upgrade_cards");
    RunSeconds(0.3f);
    EXPECT_EQ(car().UpgradeCards_Count, 0) << "the second card upgrade costs two";
}

// A car from the daily bonus is tuned with its own cards alone, each tier one card dearer than the last.
TEST_F(Garage, EveryTierOfACardCarIsBoughtWithCards) {
    constexpr int kBonusCar = 4;
    const int tiers = Tiers(kBonusCar);
    Fill(1'000'000);
    car(kBonusCar).UpgradeCards_Count = tiers * (tiers + 1) / 2;
    Open(kBonusCar);
    Tab("TUNING");
    for (int tier = 0; tier < tiers; ++tier) {
        EXPECT_FALSE(person.CanPress("upgrade_resources")) << "tier " << tier + 1;
        person.Tap("upgrade_cards");
        RunSeconds(0.3f);
    }
    EXPECT_EQ(car(kBonusCar).ActiveLevel_Upgrade, tiers);
    EXPECT_EQ(car(kBonusCar).UpgradeCards_Level, tiers);
    EXPECT_EQ(car(kBonusCar).UpgradeCards_Count, 0);
    EXPECT_EQ(Purse(), 5'000'000) << "resources never pay for this car";
}

TEST_F(Garage, BeingShortOfAnythingTakesNothing) {
    Fill(0);
    Progress::game().Stars = 1000;
    Open();
    Tab("TUNING");
    person.Tap("upgrade_short");
    RunSeconds(0.3f);
    EXPECT_EQ(car().ActiveLevel_Upgrade, 0);
    EXPECT_EQ(Purse(), 0);
    EXPECT_EQ(*Game::currentState, Game::GameState::PremiumShop) << "being short opens the shop";
    person.Back();
    RunSeconds(0.5f);

    // Every amount of the item's price in hand but one ruby.
    const Gadgets_GetInfos& catalogue = Gadgets_GetInfos::Instance();
    Progress::Game& purse = Progress::game();
    purse.Alloy = catalogue.GetPrice_Alloy(Item::Turrets, 2);
    purse.Chems = catalogue.GetPrice_Chems(Item::Turrets, 2);
    purse.Energycell = catalogue.GetPrice_Energycell(Item::Turrets, 2);
    purse.Electronics = catalogue.GetPrice_Electronics(Item::Turrets, 2);
    purse.Currency = catalogue.GetPrice_Ruby(Item::Turrets, 2) - 1;
    const int held = Purse();
    Tab("EQUIP");
    ScrollTo(Item::Turrets);
    person.Tap("turrets_2");
    person.Tap("BUY");
    RunSeconds(0.3f);
    EXPECT_FALSE(Progress::gadgets().GetGun(2)->Buyed);
    EXPECT_EQ(Purse(), held);
    person.Back();
    RunSeconds(0.5f);

    // A ruby short of the forge.
    purse.Currency = GameConstants::instance().ForgeSilverKeyPrice - 1;
    Tab("GIFTS");
    person.Tap("FORGE");
    RunSeconds(0.3f);
    EXPECT_FALSE(purse.IsForgingSilverKey);
    EXPECT_EQ(purse.Currency, GameConstants::instance().ForgeSilverKeyPrice - 1);
}

TEST_F(Garage, AnItemOfEachKindIsBoughtFittedSwappedAndRemoved) {
    Fill(1'000'000);
    Progress::game().Stars = 1000;
    OpenSlots();
    Open();
    Tab("EQUIP");
    BuyAndFit(Item::Turrets, 3);
    BuyAndFit(Item::Rams, 2);
    BuyAndFit(Item::Drones, 1);
    BuyAndFit(Item::Bombs, 3);
    BuyAndFit(Item::Gadgets, 1);
    BuyAndFit(Item::Gadgets, 2);
    EXPECT_EQ(car().GetGuns()[0].Gadget_ID, 3);
    EXPECT_EQ(car().GetRams()[0].Gadget_ID, 2);
    EXPECT_EQ(car().GetDrones()[0].Gadget_ID, 1);
    EXPECT_EQ(car().BombID, 3);
    EXPECT_EQ(car().GetGadgets()[0].Gadget_ID, 1);
    EXPECT_EQ(car().GetGadgets()[1].Gadget_ID, 2);

    // Both gadget slots are full: a third gadget offers them, and the pressed one takes it.
    BuyAndFit(Item::Gadgets, 3);
    EXPECT_TRUE(garage().SwapOn);
    person.Tap("slot_Gadgets_1");
    RunSeconds(0.3f);
    EXPECT_EQ(car().GetGadgets()[1].Gadget_ID, 3);
    EXPECT_EQ(car().GetGadgets()[0].Gadget_ID, 1);

    // A single turret slot is simply replaced, and a removed drone leaves its slot empty.
    BuyAndFit(Item::Turrets, 1);
    EXPECT_EQ(car().GetGuns()[0].Gadget_ID, 1);
    ScrollTo(Item::Drones);
    person.Tap("drones_1"); // a second press on the chosen item closes its info
    RunSeconds(0.3f);
    EXPECT_FALSE(person.CanPress("REMOVE"));
    person.Tap("drones_1");
    RunSeconds(0.3f);
    person.Tap("REMOVE");
    RunSeconds(1.2f);
    EXPECT_EQ(car().GetDrones()[0].Gadget_ID, 0);
    RunSeconds(0.2f);
    person.Tap("FIT");
    RunSeconds(1.2f);

    // The level builds the car from the same record.
    StartLevel();
    RunSeconds(0.5f);
    EXPECT_EQ(player().Gadgets->Gadgets[0].Gadget_ID, 1);
    EXPECT_EQ(player().Gadgets->Gadgets[1].Gadget_ID, 3);
    ASSERT_FALSE(player().TopGunPlatform->Guns.empty());
    EXPECT_TRUE(player().TopGunPlatform->Guns[0].Gun);
    EXPECT_EQ(player().BobmIco->GetSprite().Name(), "bomb/3");
    ASSERT_TRUE(player().ram_Gadget_L);
    EXPECT_EQ(player().ram_Gadget_L->node().Name(), ModelName(Gadgets_RamsConfig::Instance().GetRam_ID(2)->PathLeft));
    const RefList<Dron> drones = FindComponents<Dron>();
    ASSERT_EQ(drones.size(), 1u) << "the one drone refitted";
    EXPECT_EQ(drones[0]->node().Name(), ModelName(DronsConfig::Instance().GetDron_ID(1)->Path));
}

// A turret just fitted cannot be taken off until it is mounted, and its REMOVE says so by greying out.
TEST_F(Garage, RemoveIsGreyedWhileAFittedTurretMounts) {
    Fill(1'000'000);
    Progress::game().Stars = 1000;
    OpenSlots();
    Open();
    Tab("EQUIP");
    BuyAndFit(Item::Turrets, 3, 0.1f);
    const Ref<Garage_UI_Equipment_Info> info = garage().UI->Equipment->EquipmentsTurrets->InfoPanel;
    ASSERT_TRUE(info->UnEquip_But->node().IsActive());
    EXPECT_FALSE(info->UnEquip_But->IsInteractable());
    RunSeconds(2);
    EXPECT_TRUE(person.CanPress("REMOVE"));
}

// Whatever is taken off in the garage is gone from the car in the level.
TEST_F(Garage, AnItemOfEachKindTakenOffIsGoneFromTheCarInALevel) {
    Fill(1'000'000);
    Progress::game().Stars = 1000;
    OpenSlots();
    Open();
    Tab("EQUIP");
    const std::pair<Item, int> items[] = {{Item::Turrets, 3}, {Item::Rams, 2}, {Item::Drones, 1}, {Item::Gadgets, 1}};
    for (const auto& [kind, id] : items) {
        BuyAndFit(kind, id);
        RunSeconds(1.5f); // a turret takes nothing off while it is being mounted
        ASSERT_TRUE(person.CanPress("REMOVE")) << EnumName(kind);
        person.Tap("REMOVE");
        RunSeconds(1.2f);
    }
    for (const auto* slots : {&car().GetGuns(), &car().GetRams(), &car().GetDrones(), &car().GetGadgets()})
        EXPECT_EQ((*slots)[0].Gadget_ID, 0);

    StartLevel();
    RunSeconds(0.5f);
    EXPECT_TRUE(player().TopGunPlatform->Guns.empty() || !player().TopGunPlatform->Guns[0].Gun);
    EXPECT_FALSE(player().ram_Gadget_L);
    EXPECT_TRUE(FindComponents<Dron>().empty());
    EXPECT_FALSE(player().Gadgets->Gadgets[0].Gadget);
}

TEST_F(Garage, TheLibraryShowsTheChosenItemOnItsStandAndTriesItInTheTestRoom) {
    Open();
    ASSERT_TRUE(garage().garageDecore) << "the library corner has no drawing table";
    const Animator& drawingTable = *garage().garageDecore->animatorDrawingTable;
    ASSERT_TRUE(garage().GarageLibrary);
    const Garage_Library& stand = *garage().GarageLibrary;
    EXPECT_FALSE(drawingTable.GetBool(AnimId("is_ON")));
    EXPECT_FALSE(stand.spotLightGO->IsActiveSelf());
    Tab("LIBRARY");
    EXPECT_TRUE(drawingTable.GetBool(AnimId("is_ON"))) << "the drawing table stays down beside the open library";
    EXPECT_TRUE(stand.spotLightGO->IsActiveSelf()) << "the stand's light is on only while the library is open";
    Tab("CARS");
    EXPECT_FALSE(drawingTable.GetBool(AnimId("is_ON")));
    EXPECT_FALSE(stand.spotLightGO->IsActiveSelf());
    Tab("LIBRARY");
    person.Tap("library_Gadget_2");
    RunSeconds(1);
    EXPECT_EQ(stand.ShownKind(), 1);
    EXPECT_EQ(stand.ShownId(), 2);
    person.Tap("TEST");
    RunSeconds(0.5f);
    EXPECT_EQ(*Game::currentState, Game::GameState::TestRoom);
    EXPECT_EQ(Game::Instance().TestRoomSelectedDeviceId, 2);
}

// Each kind is tried in the test room, and leaving it ends the test: the next level must not begin in play.
TEST_F(Garage, EveryKindRunsInTheTestRoomAndLeavingItEndsPlay) {
    Fill(1'000'000);
    Progress::game().Stars = 1000;
    OpenSlots();
    Open();
    Tab("EQUIP");
    const std::pair<Item, int> items[] = {
        {Item::Turrets, 1}, {Item::Drones, 1}, {Item::Bombs, 2}, {Item::Rams, 1}, {Item::Gadgets, 1}};
    for (const auto& [kind, id] : items) {
        BuyAndFit(kind, id);
        person.Tap("TEST");
        RunSeconds(0.5f);
        EXPECT_EQ(*Game::currentState, Game::GameState::TestRoom);
        if (kind != Item::Gadgets) {
            person.Tap("START");
            RunSeconds(2);
            EXPECT_TRUE(*Level_Controller::IsGamePlay) << EnumName(kind);
        }
        person.Tap("test_exit");
        RunSeconds(0.5f);
        EXPECT_EQ(*Game::currentState, Game::GameState::Garage);
        EXPECT_FALSE(*Level_Controller::IsGamePlay) << EnumName(kind);
    }
    StartLevel();
    RunSeconds(0.5f);
    EXPECT_TRUE(*Level_Controller::IsGamePlay);
}

} // namespace
} // namespace gm

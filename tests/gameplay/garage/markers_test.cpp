// The garage's can-do markers: what lights an item, a car or a box, and what keeps them dark.

#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/save/progress_equipment.h"
#include "tests/gameplay/garage/garage_fixture.h"

namespace gm {
namespace {

using Item = Gadgets_GetInfos::Types;
using Box = Progress::Game::GiftBoxesCustomList::Box;

using wired::kGator;
using wired::kWeevil;
constexpr int kIronclad = 4; // won through the daily bonus: upgraded with cards only

class Markers : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // A second owned car, so that a test can put an item on a car other than the driven one.
        car(kWeevil).Buyed = true;
    }
    void Open() {
        OpenGarage(kGator);
        Tab("EQUIP");
    }
    static Progress::Cars::Car& car(int id) { return *Progress::cars().GetCarInfo(id); }
    static Garage_UI_MarkersController& markers() { return *garage().UI->MarkersController; }
    // Sets all five resources to the same amount, so a test can make everything affordable or
    // nothing; stars, cards and keys are left alone.
    static void Fill(int amount) {
        Progress::Game& purse = Progress::game();
        purse.Currency = purse.Alloy = purse.Chems = purse.Electronics = purse.Energycell = amount;
    }
    // Opens only the first gun slot, the one the tests fit guns into by writing Gadget_ID.
    static void OpenTurretSlot(int id) { car(id).GetGuns()[0].IsActive = true; }
    // A button that does not exist counts as dark, so only a true result also proves that the item
    // is listed.
    static bool Lit(Item kind, int id) {
        const Ref<Garage_UI_Equipment_But> button = garage().UI->Equipment->CategoryOf(kind)->ButtonOf(id);
        return button && button->Marker_New->IsActiveSelf();
    }
    static bool Shown(const Ref<Node>& marker) { return marker && marker->IsActiveSelf(); }
};

TEST_F(Markers, AnItemLightsWhenItCanBeBoughtAndItsStarsAreMet) {
    // With money out of the question, the stars alone decide between the two guns below.
    Fill(1'000'000);
    Progress::game().Stars = 20; // the shotgun needs 17, the cannon 30
    OpenTurretSlot(kGator);
    Open();
    EXPECT_TRUE(Lit(Item::Turrets, 2));
    EXPECT_FALSE(Lit(Item::Turrets, 3)) << "short of stars, however rich";
    EXPECT_TRUE(markers().IsExistMarkerOnEquip_Turrets());
    EXPECT_TRUE(Shown(markers().GO_MarkerEquipment));
    // One item that can be bought also lights the markers on the way to it, not just its own
    // button.
    EXPECT_TRUE(Shown(markers().GO_MarkerCarSelect));

    // Bought and at its only level: nothing more to buy, and no free slot once fitted.
    Progress::gadgets().GetGun(2)->Buyed = true;
    car(kGator).GetGuns()[0].Gadget_ID = 2;
    // Progress was edited directly, so the markers have to be worked out again before they are
    // read.
    markers().ReInit();
    EXPECT_FALSE(Lit(Item::Turrets, 2));

    // The shared equipment marker goes dark only when no kind of item has a reason to light, hence
    // the empty purse on top of the fitted gun.
    Fill(0);
    markers().ReInit();
    EXPECT_FALSE(Lit(Item::Turrets, 2));
    EXPECT_FALSE(Shown(markers().GO_MarkerEquipment));
}

TEST_F(Markers, AnOwnedItemLightsOnlyWhileNoCarCarriesItAndTheDrivenCarHasRoom) {
    // Nothing can be bought, so any light on a turret must come from the gun that is owned.
    Fill(0);
    Progress::gadgets().GetGun(2)->Buyed = true;
    OpenTurretSlot(kGator);
    // Both cars have an open slot, so what keeps the gun dark at first is that the other car
    // carries it, not a lack of room.
    OpenTurretSlot(kWeevil);
    car(kWeevil).GetGuns()[0].Gadget_ID = 2;
    Open();
    EXPECT_FALSE(Lit(Item::Turrets, 2)) << "carried by another car";

    // Gadget_ID 0 empties the slot, which leaves gun 2 owned but carried by no car.
    car(kWeevil).GetGuns()[0].Gadget_ID = 0;
    markers().ReInit();
    EXPECT_TRUE(Lit(Item::Turrets, 2));
    EXPECT_TRUE(Shown(markers().GO_MarkerCarUpgrade)) << "the way to the equipment passes the tiers";
    EXPECT_EQ(markers().FirstKindWithMarker(), Item::Turrets);

    // Gun 2 is still free here, so the missing room is what turns its marker off.
    car(kGator).GetGuns()[0].Gadget_ID = 1; // the driven car's one slot is taken
    markers().ReInit();
    EXPECT_FALSE(markers().IsExistMarkerOnEquip_Turrets());
}

TEST_F(Markers, ACarMarksItsNextTierOnlyWhenItCanPayForIt) {
    Fill(1'000'000);
    car(kIronclad).Buyed = true;
    const int tiers = static_cast<int>(CarsUpgrades::instance().GetCarUpgrades(kWeevil)->Upgrades.size());
    // A level equal to the number of tiers means that none is left to take, so a full purse cannot
    // help this car.
    car(kWeevil).ActiveLevel_Upgrade = tiers;
    Open();
    EXPECT_TRUE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(kGator));
    EXPECT_FALSE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(kWeevil)) << "every tier taken";
    EXPECT_FALSE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(kIronclad)) << "cards only, and none held";
    // The static checks read progress when called, so the new card counts at once, without ReInit.
    car(kIronclad).UpgradeCards_Count = 1;
    EXPECT_TRUE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(kIronclad));
    EXPECT_FALSE(MarkerSystem::IsCanUpgByCardsOrResourcesByCarID(2)) << "not owned";
    // Nothing has refreshed the markers since the garage opened, so this one was already lit
    // before the card was added.
    EXPECT_TRUE(Shown(markers().GO_MarkerCars));
}

TEST_F(Markers, TheKeyMarkerWantsTheKeyOfTheFirstBoxOrAFinishedPickLock) {
    Progress::Game& game = Progress::game();
    EXPECT_FALSE(MarkerSystem::IsCanUnlockGiftBoxByKey()) << "no box queued";
    game.GiftBoxes.Add(Box::Silver);
    // Golden keys are held on purpose: they must not count for a silver box at the head of the
    // queue.
    game.GoldenKeys = 3;
    game.SilverKeys = 0;
    game.SetIsUnlockedCurrentGiftBox(false);
    EXPECT_FALSE(MarkerSystem::IsCanUnlockGiftBoxByKey());
    game.SilverKeys = 1;
    EXPECT_TRUE(MarkerSystem::IsCanUnlockGiftBoxByKey());
    game.SilverKeys = 0;
    // With no silver key left, the finished unlocking is the only thing that can light the marker.
    game.SetIsUnlockedCurrentGiftBox(true);
    EXPECT_TRUE(MarkerSystem::IsCanUnlockGiftBoxByKey());
}

TEST_F(Markers, ATutorialKeepsEveryMarkerDark) {
    Fill(1'000'000);
    Progress::game().Stars = 1000;
    OpenTurretSlot(kGator);
    Open();
    // Proves that the markers had a reason to be lit, so the darkness below is the tutorial's
    // doing.
    ASSERT_TRUE(Shown(markers().GO_MarkerEquipment));
    markers().SetTutorial();
    // Adds an owned gun that fits the open slot, so the refresh has one more reason to light and
    // still must not.
    Progress::gadgets().GetGun(1)->Buyed = true;
    markers().ReInit();
    for (const Ref<Node>& marker : {markers().GO_MarkerCarUpgrade, markers().GO_MarkerCarSelect,
                                    markers().GO_MarkerEquipment, markers().GO_MarkerCars})
        EXPECT_FALSE(Shown(marker));
}

// The map asks the same rules: something to buy for the garage marks its button there.
class MapGarageMark : public MapTest {};

TEST_F(MapGarageMark, AnItemThatCanBeBoughtMarksTheGarageButton) {
    Progress::Game& purse = Progress::game();
    purse.Currency = purse.Alloy = purse.Chems = purse.Electronics = purse.Energycell = 0;
    // Takes the star requirement out of the way, so that the purse decides what can be bought.
    purse.Stars = 1000;
    Progress::Cars::Car& driven = *Progress::cars().GetCurrentCar();
    // Puts the driven car at its last tier, so a payable upgrade cannot light the button in place
    // of an item.
    driven.ActiveLevel_Upgrade = static_cast<int>(CarsUpgrades::instance().GetCarUpgrades(driven.ID)->Upgrades.size());
    OpenMap();
    Map_UI_MarkersController& marks = *map().markersController;
    marks.ReInit();
    // The button must be dark with an empty purse; the refill is then the only change before it
    // lights.
    ASSERT_FALSE(marks.markerBtnGarageGO->IsActiveSelf());
    purse.Currency = purse.Alloy = purse.Chems = purse.Electronics = purse.Energycell = 1'000'000;
    marks.ReInit();
    EXPECT_TRUE(marks.markerBtnGarageGO->IsActiveSelf()) << "the car has no tier left, but a bomb can be bought";
}

} // namespace
} // namespace gm

// The map's own films: the rocket's destruction, the rocket shown after the imprisoned car, and the softened planet
// behind the shop.

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "gameplay/tutorial/tutorial_map_cinematic.h"

namespace gm {
namespace {

// The helpers look the map's objects up on each call, so they stay right after a second OpenMap.
// They read a node's own switch, which tells what the map turned on or off itself.
class MapCinematics : public MapTest {
protected:
    static bool LetterboxShown() { return ui().CinematicLines->IsActiveSelf(); }
    static bool PlanetCameraOn() { return planet().planetCamerasManager->_mainCamera->IsActiveSelf(); }
    static bool BlurCameraOn() { return planet().planetCamerasManager->_bluringCamera->IsActiveSelf(); }
};

TEST_F(MapCinematics, TheRocketBurstsAtThePadThenItsPartsFallAndTheGameGoesToThePad) {
    // The film starts by itself as the map opens when it has not been marked as seen and level 2-4
    // has its first stage behind it.
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = false;
    record(2, 4).StageCurrent = 1;
    OpenMap();
    EXPECT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::destroyRocket);
    EXPECT_TRUE(Scenes::IsLoaded("launchPad_cinematic"));
    EXPECT_FALSE(planet().node().IsActiveSelf()) << "the pad is filmed away from the planet";
    EXPECT_FALSE(PlanetCameraOn());
    // The lower colour stands for the whole sky: the film's sky comes from the map controller, the
    // planet's from Sky::Space.
    EXPECT_EQ(Environment::Current().Sky.Low, map().matSkyBox.Low);

    RunSeconds(3);
    EXPECT_TRUE(planet().node().IsActiveSelf()) << "the parts fall on the planet";
    EXPECT_TRUE(PlanetCameraOn());
    EXPECT_EQ(Environment::Current().Sky.Low, Sky::Space().Low) << "the planet's own sky is back";

    // The film leads to the pad with no input from the player; 30 is only the limit of the wait.
    ASSERT_TRUE(RunUntilScene("launchPad_v1", 30));
    // The film hands over part 1 as found but leaves it uninstalled.
    const Progress::Game::RocketPart& first = *Progress::game().GetRocketPart(1);
    EXPECT_TRUE(first.IsFound);
    EXPECT_FALSE(first.IsInstalled);
    EXPECT_TRUE(Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate);
}

// Each part is unseen up in the sky until the rocket bursts, then comes down on its level, in the order and by the way
// of the film, and lies there.
TEST_F(MapCinematics, TheRocketsPartsFallOneByOneOnTheirLevelsAndLieThere) {
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = false;
    record(2, 4).StageCurrent = 1;
    OpenMap();
    struct Fall {
        int Pack, Level;
        const char* Way;
    };
    // The rows stand in the expected order of falling, and a row's index is shared by items,
    // seenAt and order. An order of 0, 1, 2, 3 therefore means 2-3, 2-6, 2-8 and then 1-7.
    const Fall falls[] = {{2, 3, "fall_02"}, {2, 6, "fall_01"}, {2, 8, "fall_01"}, {1, 7, "fall_03"}};
    std::vector<Ref<Map_Level_Item>> items;
    for (const Fall& fall : falls) {
        items.push_back(planet().GetLevel_ItemByPackAndLevel(fall.Pack, fall.Level));
        // A part is hidden by a scale of zero, so the scale is what tells whether it can be seen.
        EXPECT_EQ(items.back()->RocketPart_Connector->LocalScale().x, 0)
            << fall.Pack << "-" << fall.Level << " is unseen before the burst";
    }
    std::vector<int> order;
    std::vector<std::vector<Vec3>> seenAt(items.size());
    // At most 1200 frames, stepped one at a time so that no start of a fall is missed. The loop
    // also ends when the map is unloaded, as the film goes on to the pad.
    for (int frame = 0; frame < 60 * 20 && Scenes::IsLoaded("map_v2"); ++frame) {
        RunFrames(1);
        for (size_t i = 0; i < items.size(); ++i) {
            const Node& part = *items[i]->RocketPart_Connector;
            // A part stays in its falling state for many frames, so the search lets only the first
            // of them count. Two parts starting in the same frame would be listed in table order.
            if (items[i]->animatorRocket->IsIn(falls[i].Way) && std::ranges::find(order, int(i)) == order.end())
                order.push_back(int(i));
            // Places held while the part is still scaled to zero are left out, so the first entry
            // is where a player first sees it.
            if (part.LocalScale().x > 0)
                seenAt[i].push_back(part.LocalPosition());
        }
        // Being idle does not prove that the last part has fallen, so all four must have been seen
        // starting as well.
        if (order.size() == items.size() && items.back()->animatorRocket->IsIn("idle"))
            break;
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    for (size_t i = 0; i < items.size(); ++i) {
        // Taking the front of an empty list would be undefined, so a part that was never visible
        // ends the test here.
        ASSERT_FALSE(seenAt[i].empty());
        // Read after the loop, when the part lies still. The distance from the first visible place
        // to this one is the height of the fall.
        const Vec3 rest = items[i]->RocketPart_Connector->LocalPosition();
        EXPECT_TRUE(items[i]->animatorRocket->IsIn("idle")) << "lies where it fell";
        EXPECT_EQ(items[i]->RocketPart_Connector->LocalScale().x, 1);
        EXPECT_GT((seenAt[i].front() - rest).Length(), 10) << "seen coming down from high up";
    }
}

// Also when the level was played through in one go, which brings it back to its first stage.
TEST_F(MapCinematics, SkippingTheRocketsDestructionGoesToThePadAtOnce) {
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = false;
    record(2, 4).StageCurrent = 0;
    record(2, 4).Complate = true;
    OpenMap();
    ASSERT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::destroyRocket);
    person.Tap("CinematicSkip_But");
    // Checked straight after the tap, before the wait for the pad: the skip itself has to mark the
    // film as seen.
    EXPECT_TRUE(Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate);
    EXPECT_TRUE(RunUntilScene("launchPad_v1", 5));
}

TEST_F(MapCinematics, AfterTheImprisonedCarTheViewVisitsTheRocketAndGivesTheMapBack) {
    // This flag asks for the visit at the next map load, and the visit clears it when it ends or
    // is skipped.
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    OpenMap();
    EXPECT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::showLauncpad);
    EXPECT_TRUE(LetterboxShown());
    EXPECT_TRUE(planet().mapCameraRotator->IsLockedRotate());
    // Long enough for the whole visit. The letterbox is checked a second later, since it leaves
    // only after the film has ended.
    RunSeconds(6.5f);
    EXPECT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::none);
    EXPECT_FALSE(Game::Instance().isShowRocketAfterLevelCinematicWithGator);
    EXPECT_FALSE(planet().mapCameraRotator->IsLockedRotate());
    RunSeconds(1);
    EXPECT_FALSE(LetterboxShown());
    EXPECT_TRUE(ui().Categories->ShowAnimator->GetBool("is_ON"));
}

TEST_F(MapCinematics, TheBadgeOfOffersStaysOffUnderAFilmAndComesBackAfter) {
    // The offer is made ready before the map opens, with no stars asked, so that only the film can
    // keep its badge away.
    GameConstants::instance().needStarsToCanShowSpecOffers = 0;
    Progress::premShop().TryAddProgressSpecOffer(ShopItemType::weevil_Pack);
    Progress::premShop().GetItemVisual_SpecOfferByType(ShopItemType::weevil_Pack)->isShowedAsNewSpecOffer = true;
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    OpenMap();
    const Map_UI_SpecOffer_Small_Controller& badge = *Map_UI_SpecOffer_Small_Controller::Instance();
    // Two seconds fall inside the visit, which is over by 6.5 seconds. The six that follow bring
    // the total to 8, past its end.
    RunSeconds(2);
    EXPECT_FALSE(badge.IsShown());
    RunSeconds(6);
    EXPECT_TRUE(badge.IsShown());
}

TEST_F(MapCinematics, SkippingTheRocketVisitSetsThePanelsUpAtOnceAndOnlyOnce) {
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    OpenMap();
    person.Tap("CinematicSkip_But");
    EXPECT_FALSE(Game::Instance().isShowRocketAfterLevelCinematicWithGator);
    EXPECT_FALSE(planet().mapCameraRotator->IsLockedRotate());
    // Longer than the 6.5 seconds an unskipped visit is given above, so any step of it still
    // waiting would have run by now.
    RunSeconds(8);
    EXPECT_FALSE(LetterboxShown()) << "the stopped visit does not come back";
    // The briefing's callback is assigned when the panels are set up, so a filled one serves as
    // the sign that this happened.
    EXPECT_TRUE(ui().Brieffing->OnStartLevel != nullptr) << "the panels were set up";
}

// The letterbox leaves a quarter of a second after a film; a replay chosen in that time keeps it, and its skip.
TEST_F(MapCinematics, AReplayStartedAsTheLastEndsKeepsItsLetterbox) {
    OpenMap();
    const std::string& film = CinemaConfig::instance().cinematics.at(0).sceneName;
    ui().Cinema->ShowCinematic(film);
    RunFrames(3);
    // Called directly in place of letting the film play out. The three frames after it are too few
    // for the letterbox to have left, so its removal is still pending when the replay starts.
    ui().Cinema->OnCinematicEnd();
    RunFrames(3);
    ui().Cinema->ShowCinematic(film);
    // Outlasts the quarter of a second, so a removal left over from the first film would have
    // struck by now.
    RunSeconds(0.5f);
    EXPECT_TRUE(LetterboxShown());
    EXPECT_TRUE(person.CanPress("CinematicSkip_But"));
}

TEST_F(MapCinematics, ACinemaReplayPlaysUnderItsOwnSkyAndGivesThePlanetBack) {
    OpenMap();
    const std::string& film = CinemaConfig::instance().cinematics.at(0).sceneName;
    ui().Cinema->ShowCinematic(film);
    RunFrames(3);
    EXPECT_FALSE(planet().node().IsActiveSelf());
    EXPECT_EQ(Environment::Current().Sky.Low, map().matSkyBox.Low);
    // Ending the replay has to undo everything it changed: planet, camera and sky come back, and
    // the film's scene is unloaded.
    ui().Cinema->OnCinematicEnd();
    RunFrames(2);
    EXPECT_TRUE(planet().node().IsActiveSelf());
    EXPECT_TRUE(PlanetCameraOn());
    EXPECT_EQ(Environment::Current().Sky.Low, Sky::Space().Low);
    EXPECT_FALSE(Scenes::IsLoaded(film));
}

// Back from the kidnapping, the friends' cars come down on the planet one by one before the map is given back.
TEST_F(MapCinematics, TheFriendsCarsAreDroppedOnceAndTheMapIsGivenBack) {
    Progress::game().Tutorial_Players_CinematicAtMapShowed = false;
    OpenMap();
    // This reference belongs to the map loaded just now. After the second OpenMap the film is
    // looked up anew.
    Tutorial_Map_Cinematic& film = *map().tutorialMapCinematic_DropFriendAtMap;
    EXPECT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::imprisonment);
    EXPECT_TRUE(film.IsPlayingCinema());
    EXPECT_TRUE(LetterboxShown());
    // There are two sets of cars: one acts in the film, the other stands on the planet afterwards.
    // One replaces the other, so they are checked as a pair.
    EXPECT_TRUE(film.mapCarsCinematicGO->IsActiveSelf());
    EXPECT_FALSE(film.mapCarsGO->IsActiveSelf());
    EXPECT_TRUE(planet().mapCameraRotator->IsLockedRotate());
    RunSeconds(3);
    // The zoom is carried by the local z of the camera animator's node, which is 0 when the view
    // is at rest.
    EXPECT_GT(film.CameraAnimator->node().LocalPosition().z, 10) << "the view has come close to a car";

    // With the three seconds above this makes 19, enough for the whole film.
    RunSeconds(16);
    EXPECT_FALSE(film.IsPlayingCinema());
    EXPECT_TRUE(Progress::game().Tutorial_Players_CinematicAtMapShowed);
    EXPECT_TRUE(film.mapCarsGO->IsActiveSelf());
    EXPECT_FALSE(film.mapCarsCinematicGO->IsActiveSelf());
    EXPECT_FALSE(planet().mapCameraRotator->IsLockedRotate());
    EXPECT_TRUE(ui().Brieffing->OnStartLevel != nullptr) << "the panels were set up after it";

    OpenMap();
    EXPECT_FALSE(map().tutorialMapCinematic_DropFriendAtMap->IsPlayingCinema()) << "once";
}

TEST_F(MapCinematics, SkippingTheFriendsFilmLandsTheCarsAndLeavesTheViewAsItWas) {
    Progress::game().Tutorial_Players_CinematicAtMapShowed = false;
    OpenMap();
    Tutorial_Map_Cinematic& film = *map().tutorialMapCinematic_DropFriendAtMap;
    // The view has already come close after three seconds, so the skip lands while there is a zoom
    // to undo.
    RunSeconds(6);
    person.Tap("CinematicSkip_But");
    EXPECT_FALSE(film.IsPlayingCinema());
    EXPECT_TRUE(Progress::game().Tutorial_Players_CinematicAtMapShowed);
    EXPECT_TRUE(film.mapCarsGO->IsActiveSelf());
    EXPECT_FLOAT_EQ(film.CameraAnimator->node().LocalPosition().z, 0) << "the zoom is undone";
    EXPECT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::none);
    RunSeconds(1);
    EXPECT_TRUE(ui().Brieffing->OnStartLevel != nullptr);
}

TEST_F(MapCinematics, BeforeTheKidnappingNoFriendStandsOnThePlanet) {
    Progress::game().Tutorial_Players_CinematicShowed = false;
    Progress::game().Tutorial_Players_CinematicAtMapShowed = false;
    Progress::game().Stars = 0; // too few for the kidnapping to come first
    OpenMap();
    const Tutorial_Map_Cinematic& film = *map().tutorialMapCinematic_DropFriendAtMap;
    EXPECT_FALSE(film.IsPlayingCinema());
    EXPECT_FALSE(film.mapCarsGO->IsActiveSelf());
    EXPECT_FALSE(film.mapCarsCinematicGO->IsActiveSelf());
    // The film must not count as seen when it did not play, or the cars would not be dropped after
    // the kidnapping.
    EXPECT_FALSE(Progress::game().Tutorial_Players_CinematicAtMapShowed);
}

// A saucer stands on its level until the level opens, then flies off at the next map load, once in a save.
TEST_F(MapCinematics, ASaucerWhoseLevelIsOpenFliesOffOnceAndThePanelsAreSetUpAfter) {
    // This first load only serves to ask the planet which level saucer 1 stands on, so that the
    // test does not depend on where the map puts it.
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
    ASSERT_TRUE(RunUntilScene("map_v2"));
    const Ref<Map_Level_Item> held = planet().GetLevelByUFOBlockID(1);
    ASSERT_TRUE(held);
    // Wins the levels before the held one in its pack. If the saucer stood on level 4, that would
    // be levels 1, 2 and 3.
    for (int level = 1; level < held->Level; ++level)
        Win(held->Pack, level);
    record(held->Pack, held->Level).InUnLockedByCheat = true; // whatever else it asks
    // The level is open only now, so this second load is the one at which the saucer leaves.
    OpenMap();
    ASSERT_EQ(planet().UFOLevelBlockShowAnimID(), 1);
    EXPECT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::showUFOBlockOff);
    EXPECT_TRUE(LetterboxShown());
    const Map_Planet::UFOLevelBlock& saucer = *planet().GetUFOBlockLevelByID(1);
    EXPECT_TRUE(saucer.UFOBlockLevel_Animator->GetBool("is_AWAY"));

    RunSeconds(2.5f);
    EXPECT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::none);
    EXPECT_FALSE(saucer.UFOAnimationObj->IsActiveSelf());
    // The departure is written to the save, which is why the next load plays no film and keeps the
    // saucer hidden.
    EXPECT_TRUE(Progress::levels().GetUFOInMapByID(1)->isAnimaited);
    RunSeconds(1);
    EXPECT_FALSE(LetterboxShown());
    EXPECT_TRUE(ui().OnCategory) << "the panels were set up once the saucer had gone";

    OpenMap();
    EXPECT_EQ(map().CurPlaingCinema(), Map_Controller::CinemaType::none) << "once in a save";
    // Looked up again, because the saucer held above belongs to the map before this load.
    EXPECT_FALSE(planet().GetUFOBlockLevelByID(1)->UFOAnimationObj->IsActiveSelf());
}

TEST_F(MapCinematics, ThePlanetGoesSoftBehindTheShopAndSharpAgainAfter) {
    OpenMap();
    Map_PremiumShop& shop = *Map_PremiumShop::Instance();
    shop.Show(Map_PremiumShop::Sections::resources);
    // The blur comes after a delay: at 0.2 seconds the sharp camera is still on, and by 0.7 in all
    // the two have changed places.
    RunSeconds(0.2f);
    EXPECT_TRUE(PlanetCameraOn()) << "not at once";
    RunSeconds(0.5f);
    EXPECT_TRUE(BlurCameraOn());
    EXPECT_FALSE(PlanetCameraOn());
    EXPECT_TRUE(ui()._bluredBgGO->IsActiveSelf());
    // Drawn small, a tenth of the screen each way, and stretched over the screen under the shop.
    const TexturePtr soft = planet().planetCamerasManager->_bluringCamera->Get<Camera>()->Target;
    ASSERT_TRUE(soft);
    // The division is between whole numbers and drops the rest: a screen of 1136 by 640 would give
    // a texture of 113 by 64.
    EXPECT_EQ(soft->Width(), Screen::Width() / 10);
    EXPECT_EQ(soft->Height(), Screen::Height() / 10);
    // The picture under the shop has to show the very texture the blur camera draws into, not
    // merely one of the same size.
    EXPECT_EQ(ui()._bluredBgGO->GetInChildren<Picture>()->Bitmap, soft);

    shop.Hide(true);
    // No frame is run after hiding, so the cameras must change back within the call itself.
    EXPECT_TRUE(PlanetCameraOn());
    EXPECT_FALSE(BlurCameraOn());
    EXPECT_FALSE(ui()._bluredBgGO->IsActiveSelf());

    // Closed before the blur came: it never comes.
    shop.Show(Map_PremiumShop::Sections::resources);
    // Hiding also has to cancel the blur that is still waiting. The second that follows runs past
    // the 0.7 by which it came before.
    shop.Hide(true);
    RunSeconds(1);
    EXPECT_TRUE(PlanetCameraOn());
}

} // namespace
} // namespace gm

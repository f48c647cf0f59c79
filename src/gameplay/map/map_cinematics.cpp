// The map's own cinematics: the rocket shown after the imprisoned car, the rocket's destruction, the saucers flying off
// the road; the skip of the letterbox; the cinema view and the blur behind the premium shop.

#include "engine/render/environment.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/garage/launch_pad/launch_pad_video.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {
namespace {

// The pad's scene is loaded on top of the map by AddScene_LaunchPadForVideo, so the planet stays
// in memory while the pad is filmed.
constexpr const char* kLaunchPadVideoScene = "launchPad_cinematic";

} // namespace

// Each cinematic enters here. The stored type is what PressSkipBtn reads to pick the right ending,
// so a cinematic that starts inside another, as the saucers do after the rocket, replaces it and
// takes over the skip. The swipe lock and the letterbox stay on until an ending lifts them or
// another scene is loaded.
void Map_Controller::HideInterfaceForCinema(CinemaType type) {
    _curPlayingCinema = type;
    GetCurrentPlanet()->mapCameraRotator->SetLockRotate_bySwipe(true);
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->Hide();
    UI->Categories->Hide();
    if (UI->CentringOnMap)
        UI->CentringOnMap->SetActive(false);
    UI->SetCinematicLines(true, Bind(this, &Map_Controller::PressSkipBtn));
}

// After the imprisoned car's cinematic: the view goes from the level to the rocket and back, or on to the saucers.
Routine Map_Controller::ShowRocketAfterLevel() {
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    HideInterfaceForCinema(CinemaType::showLauncpad);
    planet->FastRotateToCurrentSelectedPackAndLevel();
    co_await Seconds(1.5f);
    // Cleared while the film is still running, so that StartSequence does not play it again on a
    // later visit; a skip before this point clears it by itself.
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = false;
    planet->mapCameraRotator->RotateToTarget_RocketButton();
    co_await Seconds(3);
    // The saucers' film takes over the letterbox, the lock and the cinema type, and its own ending
    // gives the interface back. That is why this branch returns without the clean-up below.
    if (CheckShowUFOBlockLevelAway()) {
        _starPlayCinema_UFOBlockOff_Cor = StartRoutine(StarPlayCinema_UFOBlockOff_Cor());
        co_await _starPlayCinema_UFOBlockOff_Cor;
        co_return;
    }
    planet->RotateToCurrentSelectedPackAndLevel();
    co_await Seconds(1.5f);
    _curPlayingCinema = CinemaType::none;
    planet->mapCameraRotator->SetLockRotate_bySwipe(false);
    UI->Show_UI_Hide_CinematicLines();
}

// Brings the saved state to where the full film would have left it: the rocket is counted as
// shown, and if a saucer block was waiting, it jumps to its end and is marked as animated. A
// negative id means that no block waits.
void Map_Controller::SkipShowRocketAfterLevelCinematicWithGator() {
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = false;
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    const int id = planet->UFOLevelBlockShowAnimID();
    if (id >= 0) {
        if (const Map_Planet::UFOLevelBlock* block = planet->GetUFOBlockLevelByID(id))
            planet->SkipAnim_UFOBlockLevelAway(*block);
        if (Progress::Levels::UFOInMap* ufo = Progress::levels().GetUFOInMapByID(id))
            ufo->isAnimaited = true;
    }
    EndShowRocketAfterLevelCinematicWithGator();
}

// The skip cuts the whole start sequence short, so the panels are set up from here.
void Map_Controller::EndShowRocketAfterLevelCinematicWithGator() {
    // StartSequence would otherwise go on after the film and start Init_Cor a second time.
    // Whatever it had still to play is dropped for this visit. The saucers' film runs as a routine
    // with its own handle, hence the second stop.
    StopRoutine(_startRoutine);
    StopRoutine(_starPlayCinema_UFOBlockOff_Cor);
    GetCurrentPlanet()->mapCameraRotator->SetLockRotate_bySwipe(false);
    UI->Show_UI_Hide_CinematicLines();
    StartRoutine(Init_Cor());
}

void Map_Controller::AddScene_LaunchPadForVideo() {
    if (!Scenes::IsLoaded(kLaunchPadVideoScene))
        Scenes::Load(kLaunchPadVideoScene, LoadMode::Additive);
}

// The pad is filmed as the rocket bursts, the parts rain down on four levels of the planet, and the pad is filmed
// again among the scrap; then the game goes to the launch pad.
Routine Map_Controller::StarPlayCinema_DestroyRocket_Cor() {
    if (UI->CentringOnMap)
        UI->CentringOnMap->SetActive(false);
    co_await NextFrame();
    HideInterfaceForCinema(CinemaType::destroyRocket);
    AddScene_LaunchPadForVideo();
    // The pad's controller comes with the scene just asked for, so it is looked up a frame later.
    // If none is found, both pad shots are left out, and the falling parts and the ending still
    // run.
    co_await NextFrame();
    _launchPad_Controller_ForVideo = LaunchPad_Controller_forVideo::IfAny(Include::ActiveOnly);
    const Ref<LaunchPad_Controller_forVideo> video = _launchPad_Controller_ForVideo;
    if (video) {
        SwitchToCinema();
        video->camera->SetActive(true);
        co_await video->PlayCinema_RocketDestroy();
        // The planet must be back before RocketPartFalls, as the levels the parts land on belong
        // to it; the pad is hidden until its second shot.
        SwitchToPlanet();
        video->node().SetActive(false);
    }
    co_await RocketPartFalls();
    co_await Seconds(1);
    if (video) {
        SwitchToCinema();
        video->node().SetActive(true);
        co_await video->PlayCinema_RocketDestroy_Scrap();
        co_await Seconds(1);
    }
    // The view is not switched back to the planet after the scrap shot, because the ending leaves
    // the map for the launch pad.
    EndRocketDestroy_Cinematic();
}

Routine Map_Controller::RocketPartFalls() {
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    using Fall = Map_Level_Item::AnimFallRocketPartType;
    // Paired by index with kRocketPartFalls: the first fall, fall_02, lands on pack 2 level 3, and
    // the last, fall_03, on pack 1 level 7. Both arrays and the loop's bound of 4 have to change
    // together.
    static constexpr Fall kFalls[] = {Fall::fall_02, Fall::fall_01, Fall::fall_01, Fall::fall_03};
    for (int i = 0; i < 4; ++i) {
        const Ref<Map_Level_Item> item =
            planet->GetLevel_ItemByPackAndLevel(kRocketPartFalls[i].Pack, kRocketPartFalls[i].Level);
        // A level missing from the planet costs no time; the others take 2.3 seconds each, so four
        // take 9.2.
        if (!item)
            continue;
        planet->RotateTo(*item);
        co_await Seconds(0.3f);
        item->PlayAnimFallRocketPart(kFalls[i]);
        co_await Seconds(2);
    }
}

// Runs at the film's natural end and on a skip alike, so the saved result is the same: part 1 is
// found but not installed. The flag is what keeps StartSequence from playing the film again.
void Map_Controller::EndRocketDestroy_Cinematic() {
    if (Progress::Game::RocketPart* part = Progress::game().GetRocketPart(1, false)) {
        part->IsFound = true;
        part->IsInstalled = false;
    }
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = true;
    Game::LoadScene(Game::Scenes::launchPad_v1, Game::GameState::LaunchPad, true);
}

// Expects CheckShowUFOBlockLevelAway to have been true just before, so that the id names a waiting
// block. Both StartSequence and ShowRocketAfterLevel start it after that test.
Routine Map_Controller::StarPlayCinema_UFOBlockOff_Cor() {
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    const int id = planet->UFOLevelBlockShowAnimID();
    HideInterfaceForCinema(CinemaType::showUFOBlockOff);
    if (const Ref<Map_Level_Item> item = planet->GetLevelByUFOBlockID(id))
        planet->mapCameraRotator->RotateToLevel(*item);
    if (const Map_Planet::UFOLevelBlock* block = planet->GetUFOBlockLevelByID(id))
        planet->StartAnim_UFOBlockLevelAway(*block);
    co_await Seconds(1.5f);
    planet->RotateToCurrentSelectedPackAndLevel();
    co_await Seconds(0.5f);
    _curPlayingCinema = CinemaType::none;
    EndCinema_UFOBlockAnimated();
}

// Shared by the film's last step and the skip. On a skip, stopping the routine keeps its remaining
// steps from turning the planet later, and the block jumps to its end. Setting isAnimaited makes
// CheckShowUFOBlockLevelAway false from then on.
void Map_Controller::EndCinema_UFOBlockAnimated() {
    StopRoutine(_starPlayCinema_UFOBlockOff_Cor);
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    const int id = planet->UFOLevelBlockShowAnimID();
    if (const Map_Planet::UFOLevelBlock* block = planet->GetUFOBlockLevelByID(id))
        planet->SkipAnim_UFOBlockLevelAway(*block);
    Progress::levels().GetUFOInMapByID(id)->isAnimaited = true;
    planet->mapCameraRotator->SetLockRotate_bySwipe(false);
    UI->Show_UI_Hide_CinematicLines();
}

void Map_Controller::PressSkipBtn() {
    switch (_curPlayingCinema) {
    case CinemaType::showUFOBlockOff: EndCinema_UFOBlockAnimated(); break;
    case CinemaType::destroyRocket: EndRocketDestroy_Cinematic(); break;
    case CinemaType::showLauncpad: SkipShowRocketAfterLevelCinematicWithGator(); break;
    default: break;
    }
    // With the type back at none, a second press falls through to the default and does nothing.
    _curPlayingCinema = CinemaType::none;
}

void Map_Controller::SwitchToCinema() {
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    planet->planetCamerasManager->DisableCameraByType(PlanetCamerasManager::CameraType::Main);
    planet->node().SetActive(false);
    Environment::Current().Sky = matSkyBox;
    Environment::Current().AmbientMode = AmbientMode::Flat;
}

// Puts back the sky and ambient mode that StartSequence saved before any film ran. SwitchToCinema
// saves nothing itself, so it can be called twice in one film without the cinema's sky being taken
// for the map's.
void Map_Controller::SwitchToPlanet() {
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    planet->planetCamerasManager->EnableCameraByType(PlanetCamerasManager::CameraType::Main);
    planet->node().SetActive(true);
    Environment::Current().Sky = _prevSkyBox;
    Environment::Current().AmbientMode = _prevAmbientMode;
}

void Map_Controller::OnShowPremiumShop() {
    // Opening the shop again restarts the delay instead of leaving two waits running.
    StopRoutine(_onShowPremiumShopCor);
    _onShowPremiumShopCor = StartRoutine(BlurLater());
}

Routine Map_Controller::BlurLater() {
    co_await Seconds(_timeDelayToEnableBluringCamera);
    if (const Ref<Map_Planet> planet = GetCurrentPlanet())
        planet->planetCamerasManager->EnableCameraByType(PlanetCamerasManager::CameraType::Bluring);
    UI->EnableBluredBG();
}

void Map_Controller::OnHidePremiumShop() {
    // If the shop closes before the delay is over, 0.5 seconds by default, the pending blur must
    // be dropped, or it would come on over an open map.
    StopRoutine(_onShowPremiumShopCor);
    if (const Ref<Map_Planet> planet = GetCurrentPlanet()) {
        planet->planetCamerasManager->DisableCameraByType(PlanetCamerasManager::CameraType::Bluring);
        planet->planetCamerasManager->EnableCameraByType(PlanetCamerasManager::CameraType::Main);
    }
    UI->DisableBluredBG();
}

} // namespace gm

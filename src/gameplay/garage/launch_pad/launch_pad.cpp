/*
 * Runs the launch pad scene from the save's rocket part records, which tell what is found and what
 * is installed. LaunchPad_Controller::OnStart sets up the interface, then the platform; a frame
 * later the schematic selects a part. A selection goes from the schematic through the display to
 * the info panel and the controller, which sets the part on the delivery arm. Installing changes
 * the record first and then has the displays read it again. Part id 0 stands for none.
 */
#include "gameplay/garage/launch_pad/launch_pad.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_center.h"
#include "gameplay/shop/map_premium_shop.h"

namespace gm {
namespace {

using RocketPart = Progress::Game::RocketPart;

// The save's record of a part; a missing one is logged by the save.
const RocketPart* PartRecord(int id) {
    return Progress::game().GetRocketPart(id);
}

// A part without a record counts as not found, and in IsInstalled as not installed, so callers
// need no null test.
bool IsFound(int id) {
    const RocketPart* part = PartRecord(id);
    return part != nullptr && part->IsFound;
}

bool IsInstalled(int id) {
    const RocketPart* part = PartRecord(id);
    return part != nullptr && part->IsInstalled;
}

} // namespace

void LaunchPad_Platform_DeliverySystem::SetPart(int id) {
    for (const Part& part : RocketParts)
        part.Part_Obj->SetActive(part.ID == id);
}

void LaunchPad_Platform_DeliverySystem::PlatfornmGO(int id) {
    DeliveryAnimator->SetBool(garage_anim::kIsOn, true);
    SetPart(id);
}

void LaunchPad_Platform_DeliverySystem::PlatformBack() {
    DeliveryAnimator->SetBool(garage_anim::kIsOn, false);
}

void LaunchPad_Platform::Part::SetState(bool isActive) {
    PartAniamtor->SetBool(garage_anim::kIsOn, isActive);
    // A part installed earlier goes to its rest state at once. SetAnimationPart sets the flag
    // alone, so a part installed just now is not sent past its animation.
    if (isActive)
        PartAniamtor->CrossFade(GameConstants::instance().AnimatorHash_passive, 0);
}

void LaunchPad_Platform::Init() {
    DeliverySystem->DeliveryAnimator->SetBool(garage_anim::kIsOn, false);
    // If several parts wait, the last in the list is sent out. The schematic's first selection, a
    // frame later, then sets the arm's part by its own choice.
    int waiting = 0;
    for (Part& part : RocketParts) {
        if (IsInstalled(part.ID))
            part.SetState(true);
        else if (IsFound(part.ID))
            waiting = part.ID;
    }
    if (waiting != 0)
        DeliverySystem->PlatfornmGO(waiting);
}

void LaunchPad_Platform::SetAnimationPart(int id) {
    for (Part& part : RocketParts) {
        if (part.ID == id) {
            part.PartAniamtor->SetBool(garage_anim::kIsOn, true);
            return;
        }
    }
}

void LaunchPad_Platform::SetCameraState(bool controllRoom) {
    // The two flags are opposites, so the camera is told of exactly one view.
    CameraAnimator->SetBool(garage_anim::kIsLaunch, controllRoom);
    CameraAnimator->SetBool(garage_anim::kIsReconstruction, !controllRoom);
}

void LaunchPad_UI_Display_SpaceShip::Section::Init(Action<int> onPress, bool isOk, bool isReady) {
    OnPress = std::move(onPress);
    ReInit(isOk, isReady);
}

void LaunchPad_UI_Display_SpaceShip::Section::Set(AnimId flag, bool value) {
    PartAnimator->SetBool(flag, value);
    ButtonAnimator->SetBool(flag, value);
}

void LaunchPad_UI_Display_SpaceShip::Section::ReInit(bool isOk, bool isReady) {
    SetIsOk(isOk);
    SetIsReady(isReady);
}

void LaunchPad_UI_Display_SpaceShip::Section::Press() {
    if (OnPress)
        OnPress(ID);
}

// The first part found and not installed, else the first not found; none when all are installed.
void LaunchPad_UI_Display_SpaceShip::Init(Action<int> onPressSection) {
    OnPressSection = std::move(onPressSection);
    int waiting = 0;
    int missing = 0;
    // A second start, after a reward closes on this scene, must not press a section twice.
    _sectionPresses.Clear();
    for (size_t i = 0; i < Sections.size(); ++i) {
        Section& section = Sections[i];
        const bool installed = IsInstalled(section.ID);
        const bool found = IsFound(section.ID);
        // The handler keeps the index and looks the section up when pressed, so the list must not
        // be reordered or shortened while it listens.
        _sectionPresses.Listen(this, {section.ButtonSection, [this, i] { Sections[i].Press(); }});
        section.Init(Bind(this, &LaunchPad_UI_Display_SpaceShip::PressSection), installed, found);
        if (found && !installed && waiting == 0)
            waiting = section.ID;
        if (!found && missing == 0)
            missing = section.ID;
    }
    // With part 1 installed, 2 not found and 3 found, waiting is 3 and missing is 2, so 3 is
    // chosen.
    const int chosen = waiting != 0 ? waiting : missing;
    if (chosen != 0)
        StartRoutine(DelaySelectedPart(chosen));
}

Routine LaunchPad_UI_Display_SpaceShip::DelaySelectedPart(int id) {
    // The wait lets LaunchPad_Controller::OnStart get through Platform->Init, which sets the arm's
    // part itself and would otherwise overwrite this selection.
    co_await NextFrame();
    // The info is set directly because PressSection returns early when this section is already the
    // chosen one.
    if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::Instance())
        pad->UI->Display->Info->SetState(id);
    PressSection(id);
}

void LaunchPad_UI_Display_SpaceShip::ReInit() {
    // Only the installed and found flags are read again; the chosen section keeps its highlight.
    for (Section& section : Sections)
        section.ReInit(IsInstalled(section.ID), IsFound(section.ID));
}

void LaunchPad_UI_Display_SpaceShip::PressSection(int id) {
    if (id == _lastActiveSection)
        return;
    Log::Info("Launch pad section {}", id);
    _lastActiveSection = id;
    for (Section& section : Sections)
        section.SetIsActive(section.ID == id);
    if (OnPressSection)
        OnPressSection(id);
}

void LaunchPad_UI_Display_Info::OnEnable() {
    _presses.Listen(this, {{InstallBut, &LaunchPad_UI_Display_Info::InstallPress},
                           {FindBut, &LaunchPad_UI_Display_Info::FindPress}});
}

void LaunchPad_UI_Display_Info::SetState(int id) {
    _lastActiveSection = id;
    // The id test comes first, so the save is not asked for part 0. Installing leaves IsFound
    // alone, so a part found and then installed sets all three flags.
    StateAnimator->SetBool(garage_anim::kIsChosen, id != 0);
    StateAnimator->SetBool(garage_anim::kIsReady, id != 0 && IsFound(id));
    StateAnimator->SetBool(garage_anim::kIsInstalled, id != 0 && IsInstalled(id));
}

// With nothing chosen there is no part to install or to look for.
void LaunchPad_UI_Display_Info::InstallPress() {
    if (_lastActiveSection == 0)
        return;
    if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::Instance())
        pad->InstallPress(_lastActiveSection);
}

void LaunchPad_UI_Display_Info::FindPress() {
    if (_lastActiveSection == 0)
        return;
    if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::Instance())
        pad->FindPress(_lastActiveSection);
}

void LaunchPad_UI_Display::Init() {
    Show();
    SpaceShip->Init(Bind(this, &LaunchPad_UI_Display::PressSections));
}

void LaunchPad_UI_Display::ReInit() {
    SpaceShip->ReInit();
    Info->ReInit();
}

void LaunchPad_UI_Display::Show() {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
}

void LaunchPad_UI_Display::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

void LaunchPad_UI_Display::PressSections(int id) {
    Info->SetState(id);
    if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::Instance())
        pad->PressSections(id);
}

void LaunchPad_UI_LaunchControlls::Show() {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
}

void LaunchPad_UI_LaunchControlls::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

void LaunchPad_UI_Categories::OnEnable() {
    _presses.Listen(this, {{ControllRoom_But, &LaunchPad_UI_Categories::ControllRoom_Press},
                           {SpaceShip_But, &LaunchPad_UI_Categories::SpaceShip_Press}});
}

void LaunchPad_UI_Categories::Init() {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
    ReInit_Buts();
}

void LaunchPad_UI_Categories::ReInit_Buts() {
    ControllRoom_Animator->SetBool(garage_anim::kIsOn, _controllRoom_Active);
    SpaceShip_Animator->SetBool(garage_anim::kIsOn, !_controllRoom_Active);
    // Refreshing the buttons also applies the view, camera and panels included. Init therefore
    // brings back the view chosen last, the space ship at first.
    if (const Ref<LaunchPad_Controller> pad = LaunchPad_Controller::Instance())
        pad->ChengVievState(_controllRoom_Active);
}

void LaunchPad_UI_Categories::ControllRoom_Press() {
    _controllRoom_Active = true;
    ReInit_Buts();
}

void LaunchPad_UI_Categories::SpaceShip_Press() {
    _controllRoom_Active = false;
    ReInit_Buts();
}

// The display first and the views after, so that starting again in the control room keeps the display away.
void LaunchPad_UI_Controller::Init() {
    Display->Init();
    Categories->Init();
    if (PremiumShop)
        PremiumShop->node().SetActive(true);
}

void LaunchPad_UI_Controller::ReInit() {
    Display->ReInit();
}

void LaunchPad_Controller::OnStart() {
    Game::currentGameScene = Game::Scenes::launchPad_v1;
    UI->Init();
    Platform->Init();
}

void LaunchPad_Controller::PressSections(int id) {
    // Only a part still to be installed appears on the arm. One that is installed or not yet found
    // gives 0, which hides them all.
    Platform->DeliverySystem->SetPart(IsFound(id) && !IsInstalled(id) ? id : 0);
}

void LaunchPad_Controller::InstallPress(int id) {
    RocketPart* part = Progress::game().GetRocketPart(id);
    if (part == nullptr)
        return;
    // The record must change before the steps below: the save is asked about the whole rocket with
    // this part marked, and ReInit redraws from the same record.
    part->IsInstalled = true;
    if (Progress::game().IsRocketWasRestored())
        GameCenter::SpaceMan();
    UI->ReInit();
    Platform->SetAnimationPart(id);
    // Id 0 takes the part off the arm as it appears on the rocket.
    Platform->DeliverySystem->SetPart(0);
}

void LaunchPad_Controller::FindPress(int rocketPartID) {
    const LevelsConfig::PackAndLevel place = LevelsConfig::Instance().GetPackLevelsByRocketPartID(rocketPartID);
    // A pack or level of 0 means no place to go to, and the map opens without a target. For pack
    // 3, level 7 both numbers are stored in Game before LoadScene, to be used once the map is
    // loaded.
    if (place.Pack != 0 && place.Level != 0) {
        Game& game = Game::Instance();
        game.openAfterLoadScene_Map = Game::OpenAfterLoadMap::RotateToLevelAndShowBrieffing;
        game.openAfterLoadScene_Map_Pack = place.Pack;
        game.openAfterLoadScene_Map_Level = place.Level;
    }
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map, true);
}

void LaunchPad_Controller::ChengVievState(bool controllRoom_Active) {
    // Camera and panels change together, so of the launch controls and the display one is shown
    // and the other hidden.
    Platform->SetCameraState(controllRoom_Active);
    if (controllRoom_Active) {
        UI->LaunchControlls->Show();
        UI->Display->Hide();
    } else {
        UI->LaunchControlls->Hide();
        UI->Display->Show();
    }
}

} // namespace gm

/*
 * Runs the play panel: it chooses the control scheme, passes the turbo and bomb figures to it, and
 * shows short notices, the first level's hints and the letterbox of a cinematic. ReInitControlls
 * stores the control type from the settings, and ButtonsInUse then leads later updates to that
 * scheme's buttons. Presses are listened to from OnEnable until OnDisable. Pause and skip end in
 * the actions handed in by Init and SetTutorialCinematicLines, so what they do is up to the
 * caller.
 */
#include "gameplay/hud/hud_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/picture.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/hud/controls/control_type.h"
#include "gameplay/hud/controls/hud_controlls.h"
#include "gameplay/hud/controls/hud_joistick.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/loaded_level.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/tutorial/hud_skip_tutorial_panel.h"
#include "gameplay/tutorial/hud_tutorial.h"

namespace gm {
namespace {

constexpr float kLetterboxExitSeconds = 0.25f;
constexpr float kSecretShownSeconds = 3;
constexpr float kSecretExitSeconds = 1;

} // namespace

void HUD_Controller::OnEnable() {
    Hide();
    SecretPlace_Animator->node().SetActive(false);
    _presses.Listen(
        this, {{PauseButton, &HUD_Controller::PausePress}, {CinematicSkip_But, &HUD_Controller::CinematicSkip_Press}});
}

void HUD_Controller::Init(Ref<Car_Player> player, Action<> onPause) {
    _onPause = std::move(onPause);
    ReInitControlls(player);
}

void HUD_Controller::Show() {
    Panel->SetActive(true);
}

void HUD_Controller::Hide() {
    Panel->SetActive(false);
}

void HUD_Controller::ReInitControlls(Ref<Car_Player> player) {
    // All the sets are released and hidden first, so that a change of scheme leaves no button of
    // the old one on the screen.
    for (const Ref<HUD_Controlls>& buttons : {Controlls, ControllsGRM3, ControllsJoystick}) {
        buttons->OnControll(false);
        buttons->node().SetActive(false);
    }
    Joistick->node().SetActive(false);

    // Read only here: a new choice in the settings takes effect at the next call. It must be
    // stored before ButtonsInUse is asked below.
    _typeContoll = Progress::settings().TypeControll;
    if (const Ref<HUD_Controlls> buttons = ButtonsInUse()) {
        buttons->node().SetActive(true);
        buttons->Init(player);
        buttons->OnControll(true);
    }
    // The joystick scheme shows two things, the stick for steering and its own set of buttons,
    // already bound above.
    if (_typeContoll == ControlType::kJoystick) {
        Joistick->node().SetActive(true);
        Joistick->Init(player);
    }
}

Ref<HUD_Controlls> HUD_Controller::ButtonsInUse() const {
    switch (_typeContoll) {
    case ControlType::kClassic: return ControllsGRM3;
    case ControlType::kStandard: return Controlls;
    case ControlType::kJoystick: return ControllsJoystick;
    default: return nullptr;
    }
}

void HUD_Controller::DisableJoysticControll() {
    Joistick->SetEnabled(false);
}

void HUD_Controller::ChengTurbo(float current) {
    if (const Ref<HUD_Controlls> buttons = ButtonsInUse())
        buttons->ChengTurbo(current);
}

void HUD_Controller::ChengBombCounter(int count) {
    if (const Ref<HUD_Controlls> buttons = ButtonsInUse())
        buttons->ChengBomb(count);
}

void HUD_Controller::PausePress() {
    if (_onPause)
        _onPause();
}

void HUD_Controller::Show_NoBombs() {
    NoBombs_Animator->SetTrigger(hud_anim::kNoBomb);
}

void HUD_Controller::ShowPickingGiftBox(GiftBoxesConfig::GiftBox::GiftBox_Type giftBoxType) {
    // A type without a config entry keeps the picture of the last box, and the notice still plays.
    if (const GiftBoxesConfig::GiftBox* box = GiftBoxesConfig::instance().GetGiftBoxByType(giftBoxType))
        GiftBoxPickingImage->SetSprite(box->Ico);
    GiftBoxPickingAnimator->SetTrigger(hud_anim::kPicking);
}

void HUD_Controller::SecretPlace_PlayAnimation() {
    StartRoutine(ShowSecretPlace());
}

Routine HUD_Controller::ShowSecretPlace() {
    SecretPlace_Animator->node().SetActive(true);
    AnalyticsManager::LogEvent(EventCategoty::secret_places, EventAction::found, "level_" + LoadedLevel::Id());
    // The node was off until now, so its animator gets a frame before the switch to on.
    co_await NextFrame();
    SecretPlace_Animator->SetBool(hud_anim::kIsOn, true);
    co_await Seconds(kSecretShownSeconds);
    SecretPlace_Animator->SetBool(hud_anim::kIsOn, false);
    // The node stays for the closing animation; switched off at once, it would cut it short.
    co_await Seconds(kSecretExitSeconds);
    SecretPlace_Animator->node().SetActive(false);
}

// The first level's hints, over everything else of the HUD. The level's HUD may hold the skip panel; the
// template brings one for a HUD that does not.
void HUD_Controller::InitTutorial() {
    // A second call must not put another overlay on top of the first.
    if (Tutorial_Controller)
        return;
    Node& overlay = Templates::Load("tutorial_HUD").Instantiate(node());
    Tutorial_Controller = overlay.GetInChildren<HUD_Tutorial>(Include::Inactive);
    const Ref<HUD_Facade> facade = node().GetInParents<HUD_Facade>();
    if (facade && !facade->skipTutorialPanel)
        facade->skipTutorialPanel = overlay.GetInChildren<HUD_SkipTutorialPanel>(Include::Inactive);
}

void HUD_Controller::SetTutorialCinematicLines(bool activeState, Action<> onSkip, std::string strNameCinema) {
    // Every call replaces both, so closing with the default arguments also drops the last
    // cinematic's skip.
    _strNameCinema = std::move(strNameCinema);
    _onSkip = std::move(onSkip);
    // One cinematic may follow another before the lines are gone.
    GameFuncs::Instance().TryStopCorutine(_hideLines);
    if (activeState) {
        CinematicLines->SetActive(true);
    } else {
        // On the shared helper: were the play panel switched off before the lines go, a routine of its own would end
        // and leave them up.
        _hideLines = GameFuncs::Instance().DoActionAfterTime(kLetterboxExitSeconds,
                                                             Bind(this, [this] { CinematicLines->SetActive(false); }));
    }
    // On closing, this starts the exit while the lines are still active for another 0.25 seconds.
    CinematicUI_Animator->SetBool(hud_anim::kIsOn, activeState);
}

// Both are cleared first, since skipping may start the next cinematic.
void HUD_Controller::CinematicSkip_Press() {
    // A second press, with no new cinematic begun, finds both empty and neither logs nor skips
    // again.
    if (const std::string name = std::exchange(_strNameCinema, {}); !name.empty())
        AnalyticsManager::LogEvent(EventCategoty::cinematics, EventAction::skip, name);
    if (const Action<> onSkip = std::exchange(_onSkip, nullptr))
        onSkip();
}

} // namespace gm

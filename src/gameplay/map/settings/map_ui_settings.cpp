/*
 * Runs the map's settings panel and the panels reached from it, down to the credits and the pages
 * that pay a reward. Showing the panel closes what the map has open, then fills its parts in two
 * goes, because some of them need an animator that is already active. Presses write straight to
 * the player's save, so closing the panel has nothing to store and only reports a changed control
 * scheme. The panels share Game::currentState: whichever opens or closes sets it first and
 * refreshes the top pane after. Credits and settings also call each other's Show and Hide, which
 * makes the order of those state writes matter.
 */
#include "gameplay/map/settings/map_ui_settings.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/saturating.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/localization_manager.h"
#include "gameplay/game/localized_labels.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/widgets/back_key.h"
#include "gameplay/game/widgets/item_button.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/set_shown.h"
#include "gameplay/map/settings/map_ui_settings_controlls.h"
#include "gameplay/map/settings/map_ui_settings_quality.h"
#include "gameplay/map/settings/map_ui_settings_sound_music.h"
#include "gameplay/map/settings/page_dots.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"
#include "gameplay/services/map_ui_concent_form.h"
#include "gameplay/services/map_ui_settings_save_in_cloud.h"
#include "gameplay/services/notification_wrapper.h"
#include "gameplay/shop/ui_top_pane.h"
#include "platform/browser.h"

namespace gm {
namespace {

using State = Game::GameState;

// The pages the panel's buttons open, by their names in the services' settings file.
constexpr const char* kPrivacyPolicyPage = "privacy";
constexpr const char* kTermsOfUsePage = "terms";

// One row for each page, held as pointers to members, so that the same loop can reach the save's
// flag, the reward and the panel's widgets on whatever object is live at the time.
struct FollowUsPage {
    const char* Page;
    bool Progress::Game::* Subscribed;
    int GameConstants::* Reward;
    Ref<ItemButton> UI_FollowUs::* Button;
    Ref<Label> UI_FollowUs::* RewardText;
};

// The row's position is its identity: the OnSubsribe_ handlers pass 0, 1 and 2 to Subscribe, and
// kPresses in UI_FollowUs::Init is in the same order. Moving a row means moving both of those too,
// or a button would open and pay for another page.
constexpr FollowUsPage kFollowUsPages[] = {
    {"youtube", &Progress::Game::isSubscribed_YouTube, &GameConstants::reward_ForSubscribeYouTube,
     &UI_FollowUs::itmBtn_YouTube, &UI_FollowUs::txtReward_ForSubscribeYouTube},
    {"facebook", &Progress::Game::isSubscribed_FaceBook, &GameConstants::reward_ForSubscribeFaceBook,
     &UI_FollowUs::itmBtn_FaceBook, &UI_FollowUs::txtReward_ForSubscribeFaceBook},
    {"instagram", &Progress::Game::isSubscribed_Instagram, &GameConstants::reward_ForSubscribeInstagram,
     &UI_FollowUs::itmBtn_Instagram, &UI_FollowUs::txtReward_ForSubscribeInstagram},
};

// A page that the settings file does not name opens nothing.
void OpenPage(const char* name) {
    if (!Browser::OpenPage(name))
        Log::Info("No page {} to open", name);
}

// Gives null for a type outside 0 to 2, and the caller then logs nothing: 1 gives "default", 3
// gives null.
const char* ControlsLabel(int type) {
    static constexpr const char* kLabels[] = {"grm3", "default", "joystick"};
    return type >= 0 && type < 3 ? kLabels[type] : nullptr;
}

// Callers set Game::currentState before this. A scene without a top pane is left as it is.
void RefreshTopPane() {
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->Show(false, false);
}

} // namespace

void Map_UI_Settings_Language::OnEnable() {
    _presses.Listen(this, {{LanguageLeft_But, &Map_UI_Settings_Language::LeftPress},
                           {LanguageRight_But, &Map_UI_Settings_Language::RightPress}});
}

// If the loaded language is not among the supported ones, the index stays as it was. The middle
// name is written directly, since nothing slides when the panel opens, and the dots are filled
// before one of them is lit.
void Map_UI_Settings_Language::Init() {
    const auto languages = Localization::SupportedLanguages();
    const std::string& loaded = Localization::LoadedLanguage().languageCode;
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].languageCode == loaded)
            _activeIndex = static_cast<int>(i);
    }
    LanguageAnim_CenterText->SetText(Localize(kLanguageNameKey));
    FillPageDots(LanguageAnim_Points, static_cast<int>(languages.size()));
    SetOtherLanguage_Points();
}

void Map_UI_Settings_Language::SetOtherLanguage_Points() {
    LightPageDot(LanguageAnim_Points, _activeIndex);
}

void Map_UI_Settings_Language::Step(int step, const char* trigger) {
    const auto languages = Localization::SupportedLanguages();
    const int count = static_cast<int>(languages.size());
    if (count == 0)
        return;
    // Adding the count keeps the sum from going negative, as the remainder of a negative number is
    // negative in C++. With 5 languages, left from 0 gives (0 - 1 + 5) % 5 = 4, and right from 4
    // gives (4 + 1 + 5) % 5 = 0.
    _activeIndex = (_activeIndex + step + count) % count;
    // The slide is optional: without an animator the language still changes.
    if (Language_Anim)
        Language_Anim->SetTrigger(trigger);
    Start_PressDelayer();
}

// The new language has to be in place before the labels are refreshed, the event fires and
// ChangeNames looks up the name, since all of these come after it and work with the current texts.
void Map_UI_Settings_Language::Start_PressDelayer() {
    const auto languages = Localization::SupportedLanguages();
    LocalizationManager::instance().SaveNextAvailableLanguage(languages[_activeIndex].languageCode);
    for (const Ref<LocalizationObjectReferences>& labels : FindComponents<LocalizationObjectReferences>()) {
        if (labels->IsEnabled())
            labels->RefreshLanguageLables();
    }
    OnChangeLanguage.Fire();
    // Quick presses restart the wait. With presses at 0 and 0.1 seconds, only the second routine
    // lives to write the middle name, at 0.4; otherwise the first would write its older name at
    // 0.3.
    StopRoutine(_chengDelayer_Routine);
    _chengDelayer_Routine = StartRoutine(ChangeNames());
}

// Both side labels get the new name, so it does not matter here which of them the clip brings in.
// The name is looked up once, before the wait, so the middle label ends with the same text that
// slid in.
Routine Map_UI_Settings_Language::ChangeNames() {
    SetOtherLanguage_Points();
    const std::string name = Localize(kLanguageNameKey);
    for (const Ref<Label>& side : {LanguageAnim_LeftText, LanguageAnim_RightText}) {
        if (side)
            side->SetText(name);
    }
    co_await Seconds(kNameDelay);
    LanguageAnim_CenterText->SetText(name);
}

void Map_UI_Settings_PlayServices_Connect::OnEnable() {
    Log::Info("ADD listener");
    _presses.Listen(this, {{Services_But, &Map_UI_Settings_PlayServices_Connect::Services_Press}});
}

// Sets the flag and the animator together, so that IsConnect and the picture agree whatever was
// pressed before.
void Map_UI_Settings_PlayServices_Connect::Init() {
    _isConnect = true;
    Services_Anim->SetBool(map_anim::kIsOn, true);
}

void Map_UI_Settings_PlayServices_Connect::Services_Press() {
    Log::Info("Press s");
    _isConnect = !_isConnect;
    Services_Anim->SetBool(map_anim::kIsOn, _isConnect);
}

// The question has to get its frame ahead of the panels behind it, or one of them could take the
// back key first.
Map_UI_Settings_ResetGame::Map_UI_Settings_ResetGame() {
    SetOrder(kBackKeyFirstOrder);
}

// The back key says no to the question, and leaves the settings open.
void Map_UI_Settings_ResetGame::OnFrame() {
    // The key is taken last in the condition. Were it asked for first, it would be used up even
    // with no question open, and the settings could not be closed with it.
    if (Confirm_Window && Confirm_Window->IsActiveSelf() && TakeBackKey())
        No_Press();
}

void Map_UI_Settings_ResetGame::OnEnable() {
    _presses.Listen(this, {{Reset_But, &Map_UI_Settings_ResetGame::Reset_Press},
                           {Confirm_Yes_But, &Map_UI_Settings_ResetGame::Yes_Press},
                           {Confirm_No_But, &Map_UI_Settings_ResetGame::No_Press}});
}

// Init calls this too, so the panel opens with the reset button and without the question, even if
// it was closed in the middle of one.
void Map_UI_Settings_ResetGame::No_Press() {
    SetShown(ResetBut_Container, true);
    SetShown(Confirm_Window, false);
}

void Map_UI_Settings_ResetGame::Reset_Press() {
    SetShown(ResetBut_Container, false);
    SetShown(Confirm_Window, true);
}

// The order matters: the notifications are cleared while the save still lists their ids, and the
// splash scene is loaded last, once the save and the screen are settled.
void Map_UI_Settings_ResetGame::Yes_Press() {
    // A copy, as clearing a notification removes its record from the save's list.
    const auto notifications = Progress::game().LocalNotifications;
    for (const auto& notification : notifications) {
        Log::Info("{}", notification.LogLine());
        NotificationWrapper::Clear(notification.id);
    }
    NotificationWrapper::ClearAll();
    Game::Instance().Tutorial_StateID = -1;
    // The device's resolution describes the screen and not the player's progress, so it is copied
    // before the reset and put back after it. The screen is then set to that size, which undoes a
    // smaller render size chosen earlier.
    const Resolution device = Progress::settings().ResolutionDevice;
    Progress::Reset();
    Progress::settings().ResolutionDevice = device;
    Screen::SetResolution(device.Width, device.Height);
    Quality::Current().Level = 1; // a new save draws shadows
    Game::LoadScene(kSplashScene, State::Splash);
}

void Map_UI_Settings::OnEnable() {
    if (Version_Text)
        Version_Text->SetText(Game::Version);
    _presses.Listen(this, {{PrivacyPolicy_But, &Map_UI_Settings::PrivacyPolicy_Press},
                           {TermsOfUse_But, &Map_UI_Settings::TermsOfUse_Press},
                           {SaveInCloud_But, &Map_UI_Settings::SaveInCloud_Press},
                           {Achievements_But, &Map_UI_Settings::Achievements_Press},
                           {Leaderbords_But, &Map_UI_Settings::Leaderbords_Press},
                           {FollowUs_But, &Map_UI_Settings::FollowUs_Press},
                           {Credits_But, &Map_UI_Settings::Credits_Press},
                           {ConcentForm_But, &Map_UI_Settings::ConcentForm_Press}});
}

// The animator's flag is the only record of the panel being open. It changes as soon as Show or
// Hide is called, not when the clip ends.
bool Map_UI_Settings::IsShown() const {
    return ShowAnimator->GetBool(map_anim::kIsOn);
}

void Map_UI_Settings::Show() {
    // Looked up once and kept. If the scene has none, each showing looks again.
    if (!Cloud)
        Cloud = Map_UI_Settings_SaveInCloud::IfAny();
    ShowAnimator->SetBool(map_anim::kIsOn, true);
    Game::currentState = State::Settings;
    RefreshTopPane();
    // Without a map UI the panel still opens; there is just no category or briefing to put away.
    if (const Ref<Map_UI> map = Map_Controller::Part(&Map_Controller::UI)) {
        if (map->OnCategory)
            map->OnCategory(Map_CateroriesEnum::Types::none);
        map->Categories->SetButState(Map_CateroriesEnum::Types::none);
        map->Brieffing->Hide();
    }
    // Kept for Hide to compare with. Opened at 1 and closed at 2, the panel logs "joystick"; going
    // from 1 to 2 and back to 1 logs nothing.
    _activeControlls = Progress::settings().TypeControll;
    StartRoutine(InitParts());
}

// The parts after the wait put animators into their resting states, which needs the panel to be
// active, and it may only become so in the frame after Show. The language and the reset question
// do not play any state, so they come before the wait.
Routine Map_UI_Settings::InitParts() {
    Languages->Init();
    ResetGame->Init();
    co_await NextFrame();
    Quality->Init();
    SoundMusic->Init();
    Controlls->Init();
    ServicesConnect->Init();
}

// Sets the state to Map whoever calls it, so a caller that wants another state, as the credits do,
// must set it afterwards.
void Map_UI_Settings::Hide() {
    ShowAnimator->SetBool(map_anim::kIsOn, false);
    Game::currentState = State::Map;
    RefreshTopPane();
    const int type = Progress::settings().TypeControll;
    if (type == _activeControlls)
        return;
    if (const char* label = ControlsLabel(type))
        AnalyticsManager::LogEvent(EventCategoty::controls, EventAction::controls, label);
}

void Map_UI_Settings::PrivacyPolicy_Press() {
    Log::Info("PrivacyPolicy_Press");
    OpenPage(kPrivacyPolicyPage);
}

void Map_UI_Settings::TermsOfUse_Press() {
    Log::Info("TermsOfUse_Press");
    OpenPage(kTermsOfUsePage);
}

// Nothing shows while the player is not signed in to the game services.
void Map_UI_Settings::SaveInCloud_Press() {
    if (!Cloud)
        return Log::Warning("The settings have no cloud panel");
    Cloud->node().SetActive(true);
    Cloud->objProgressCloudAndDeviceTheDifferent->Parent()->SetActive(true);
    GameCloudSaveWrapper::instance().LoadGameSaves(Cloud->AfterLoad(), Cloud->objLoader);
}

void Map_UI_Settings::Achievements_Press() {
    Log::Info("Achievements_Press");
    GameCenter::ShowAchievements();
}

void Map_UI_Settings::Leaderbords_Press() {
    Log::Info("Leaderbords_Press");
    GameCenter::ShowLeaderBoards();
}

void Map_UI_Settings::FollowUs_Press() {
    Log::Info("FollowUs Press");
    if (followUs)
        followUs->ShowPanel();
}

void Map_UI_Settings::Credits_Press() {
    Log::Info("Credits_Press");
    // The credits put the settings away themselves, so the panel is not hidden here.
    if (const Ref<Map_UI> map = Map_Controller::Part(&Map_Controller::UI); map && map->Credits)
        map->Credits->Show();
}

void Map_UI_Settings::ConcentForm_Press() {
    if (ConcentForm)
        ConcentForm->Show();
}

void Map_UI_Credits::OnStart() {
    SetShown(CanvasPart_Obj, false);
    SetShown(CarsWorld_Obj, false);
}

void Map_UI_Credits::Show() {
    // A scroll left from an earlier showing would move the same text against the new one.
    StopRoutine(_delayerRoutine);
    _delayerRoutine = StartRoutine(Delayer());
    SetShown(CanvasPart_Obj, true);
    SetShown(CarsWorld_Obj, true);
    SetShown(OtherWorld, false);
    const Ref<Map_UI> map = Map_Controller::Part(&Map_Controller::UI);
    if (map) {
        SetShown(map->CentringOnMap, false);
        map->Settings->Hide();
        map->Categories->Hide();
    }
    // Comes after Settings->Hide, which sets the state to Map and would otherwise have the last
    // word.
    Game::currentState = State::Credits;
    RefreshTopPane();
    Input::SetMultiTouch(true);
}

Routine Map_UI_Credits::Delayer() {
    ScrollR->SetVerticalPosition(1);
    co_await Seconds(2);
    // The text moves on the first frame after the wait; the last step lands on the bottom.
    for (float position = 1; position > 0;) {
        // Scaled by the frame's time, so the pace does not depend on the frame rate. From 0.001, a
        // frame of 0.016 seconds at speed 0.1 takes off 0.0016; the result is below zero, so 0 is
        // shown and the loop ends without another wait.
        position -= Time::Delta() * Speed;
        ScrollR->SetVerticalPosition(std::max(position, 0.0f));
        if (position > 0)
            co_await NextFrame();
    }
}

// Undoes Show step by step. The scroll may still be running, so it is stopped first.
void Map_UI_Credits::Hide() {
    StopRoutine(_delayerRoutine);
    SetShown(CanvasPart_Obj, false);
    SetShown(CarsWorld_Obj, false);
    SetShown(OtherWorld, true);
    if (const Ref<Map_UI> map = Map_Controller::Part(&Map_Controller::UI)) {
        // Opens the settings in full: the parts are filled again from the save and the control
        // scheme to compare with is read anew.
        map->Settings->Show();
        map->Categories->Show();
        SetShown(map->CentringOnMap, true);
    }
    // Settings->Show has already set this when there is a map UI; without one, this line is what
    // leaves the credits state.
    Game::currentState = State::Settings;
    RefreshTopPane();
    Input::SetMultiTouch(false);
}

void UI_FollowUs::Init() {
    static constexpr void (UI_FollowUs::* kPresses[])() = {
        &UI_FollowUs::OnSubsribe_YouTube, &UI_FollowUs::OnSubsribe_FaceBook, &UI_FollowUs::OnSubsribe_Instagram};
    for (int i = 0; i < 3; ++i) {
        const FollowUsPage& page = kFollowUsPages[i];
        // Both handlers are the same, so a press leads to Subscribe whether or not the reward has
        // been paid, and a page can be visited again.
        if (const Ref<ItemButton> button = this->*page.Button)
            button->Init(Bind(this, kPresses[i]), Bind(this, kPresses[i]));
        // The label reads the same constant that Subscribe pays out, so the two cannot differ.
        if (const Ref<Label> reward = this->*page.RewardText)
            reward->SetText(std::to_string(GameConstants::instance().*page.Reward));
    }
    ReInitBtnState();
}

// A button's state is true while its reward is still to be had, and false once the save's flag is
// set.
void UI_FollowUs::ReInitBtnState() {
    for (const FollowUsPage& page : kFollowUsPages) {
        if (const Ref<ItemButton> button = this->*page.Button)
            button->SetState(!(Progress::game().*page.Subscribed));
    }
}

void UI_FollowUs::ShowPanel() {
    Panel::ShowPanel();
    // Remembered before it is overwritten, so that HidePanel goes back to where the panel was
    // opened from, such as Settings.
    _prevState = Game::currentState;
    Game::currentState = State::FollowUs;
    RefreshTopPane();
}

void UI_FollowUs::HidePanel() {
    Panel::HidePanel();
    Game::currentState = _prevState;
    RefreshTopPane();
}

// The page opens on every press, but the reward is paid once: the save's flag ends the later
// visits early.
void UI_FollowUs::Subscribe(int index) {
    const FollowUsPage& page = kFollowUsPages[index];
    OpenPage(page.Page);
    Progress::Game& game = Progress::game();
    if (game.*page.Subscribed)
        return;
    // The sum stops at the limit of the currency's type instead of overflowing. The flag is set
    // before the save that is asked for next, so reward and flag are stored together.
    AddSaturated(game.Currency, GameConstants::instance().*page.Reward);
    game.*page.Subscribed = true;
    Progress::instance().SaveAtFrameEnd();
    // On the shared helper: were the panel's node switched off within the wait, a routine of its own would end, and the
    // buttons take their looks only then and as the panel wakes.
    GameFuncs::Instance().DoActionAfterTime(_timeToReInitBtns, Bind(this, &UI_FollowUs::ReInitBtnState));
    // The balance is refreshed at once, while the buttons change their looks only after
    // _timeToReInitBtns.
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ReInitResources(false);
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->RefreshMarkers();
}

} // namespace gm

/*
 * Runs the daily bonus window: its day tiles, the countdown to the next day, the large picture of
 * a taken reward and the hand-over to the reward presenter. A tile press is checked against
 * DailyBonusRules, which credits the day before anything is shown; then either won boxes go to the
 * queue with the window left open, or the window hides and the presenter shows the reward until
 * its close callback reopens it. The tiles and the countdown read the collected days and the last
 * collection time from Progress. One handle, _bigTimer, carries whichever routine follows the
 * large picture.
 */
#include "gameplay/shop/ui_daily_bonus.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/shown_reward.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {

namespace {

using Bonus = DailyBonusRules::Bonus;
using Type = Bonus::Type;
using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;
using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

constexpr float kBigRewardSeconds = 1.5f; // s, the day's reward stands large in the window

// How the presenter shows a day's reward, which the rules have credited already.
RewardEntry ShownEntry(const Bonus& bonus) {
    return PresentedReward(bonus.BonusType, bonus.Count, bonus.Id);
}

// A car, box or drone takes its icon from its own data; if that lookup fails, the bonus's
// configured picture is used. The id is read as a car only for the two car kinds, since for others
// it means something else.
std::string IconOf(const Bonus& bonus) {
    const bool hasCar = bonus.BonusType == Type::Car || bonus.BonusType == Type::TicketUpgrade_Car;
    const auto* car = hasCar ? CarsData::Instance().GetCarData(bonus.Id) : nullptr;
    if (bonus.BonusType == Type::GiftBox_Golden || bonus.BonusType == Type::GiftBox_Silver) {
        const auto box = bonus.BonusType == Type::GiftBox_Golden ? BoxType::Golden : BoxType::Silver;
        if (const auto* config = GiftBoxesConfig::instance().GetGiftBoxByType(box))
            return config->Ico;
    }
    if (bonus.BonusType == Type::Car && car)
        return car->Ico;
    if (bonus.BonusType == Type::TicketUpgrade_Car && car)
        return car->CardUpgIco;
    if (bonus.BonusType == Type::Drone)
        if (std::string icon = Gadgets_GetInfos::Instance().GetIco(Gadgets_GetInfos::Types::Drones, bonus.Id);
            !icon.empty())
            return icon;
    return bonus.Ico;
}

// Under the picture: the amount, or for a single thing what it is, so that no day's label is blank.
std::string LabelOf(const Bonus& bonus) {
    constexpr struct {
        Type Kind;
        const char* Key;
    } kSingles[] = {
        {Type::GiftBox_Golden, "GOLDEN GIFT BOX"}, {Type::GiftBox_Silver, "SILVER GIFT BOX"},
        {Type::Key_Golden, "GOLDEN KEY"},          {Type::Key_Silver, "SILVER KEY"},
        {Type::TicketUpgrade_Car, "UPGRADE CARD"},
    };
    // The amount wins over the kind: two golden keys read "2", one reads as the localized "GOLDEN
    // KEY". A single thing with no name here falls through to "1", and a count below one leaves
    // the label empty.
    if (bonus.Count >= 2)
        return std::to_string(bonus.Count);
    if (bonus.BonusType == Type::Car)
        if (const auto* car = CarsData::Instance().GetCarData(bonus.Id))
            return Localize(car->Name);
    if (bonus.BonusType == Type::Drone)
        return Localize(Gadgets_GetInfos::Instance().GetName(Gadgets_GetInfos::Types::Drones, bonus.Id));
    for (const auto& single : kSingles)
        if (single.Kind == bonus.BonusType)
            return Localize(single.Key);
    return bonus.Count == 1 ? "1" : "";
}

bool IsBoxDay(const Bonus& bonus) {
    return bonus.BonusType == Type::GiftBox_Golden || bonus.BonusType == Type::GiftBox_Silver;
}

// The window belongs to the map, and so does the pane over it.
void ShowTopPane() {
    if (!Map_Controller::Instance())
        return;
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->Show(false, true);
}

} // namespace

// IsGive is false because the reward is already credited, and the presenter must not credit it
// again. A kind the presenter cannot show becomes PremiumAccount with a count of 0, which
// PresentAfterBig takes as the sign to skip the presentation.
RewardEntry PresentedReward(RewardKind kind, int count, int id) {
    if (const auto shown = ShownAs(kind))
        return {.Type = *shown, .Count = count, .Value = id, .IsGive = false};
    return {.Type = RewardType::PremiumAccount, .Count = 0, .IsGive = false};
}

void UI_ItemDailyBonus::OnStart() {
    if (Btn)
        Btn->OnClick.Add(this, &UI_ItemDailyBonus::Press);
}

// Called again at every refresh of the tiles, so it sets the whole look anew. A tile is taken,
// active (its day can be taken now) or locked, which is neither of the two.
void UI_ItemDailyBonus::Init(int dayNumber, Action<int> onPress, bool active) {
    _dayNum = dayNumber;
    OnPress = std::move(onPress);
    const Bonus* offered = DailyBonusRules::OfferedBonus(dayNumber);
    // Days count from 1: with three collected, days 1 to 3 are taken and day 4 is the next.
    const bool taken = Progress::game().DaysCollected_DailyBonus >= dayNumber;
    // A day still to come shows what it will give, which for an owned car or drone is something else.
    const std::optional<Bonus> given =
        offered && !taken ? std::optional(DailyBonusRules::GivenReward(*offered)) : std::nullopt;
    // Points into a local or at the offered bonus, so it is good only within this call. A taken
    // day shows the bonus as offered, and a day without one gives null.
    const Bonus* bonus = given ? &*given : offered;
    if (Animator_) {
        const bool locked = !taken && !active;
        Animator_->SetBool(AnimId(shop_anim::kIsLocked), locked);
        Animator_->SetBool(AnimId(shop_anim::kIsCollected), taken);
        // Enters the locked state at once, with no blend, where the animator has that state.
        if (locked && Animator_->HasState(AnimId(kLockedState)))
            Animator_->CrossFade(AnimId(kLockedState), 0);
    }
    if (TxtDayNumber) {
        // Only the first star is replaced, so day 3 reads "DAY 3"; a translation without a star is
        // shown unchanged.
        std::string text = Localize("DAY *");
        if (auto star = text.find('*'); star != std::string::npos)
            text.replace(star, 1, std::to_string(dayNumber));
        TxtDayNumber->SetText(text);
    }
    if (TxtValue)
        TxtValue->SetText(bonus ? LabelOf(*bonus) : "");
    if (ImageBonus && bonus)
        ImageBonus->SetSprite(IconOf(*bonus));
}

void UI_ItemDailyBonus::Press() {
    if (OnPress)
        OnPress(_dayNum);
}

// Does nothing while the window counts as shown. Reopening after a presentation works only because
// Hide has cleared the flag before.
void UI_DailyBonus::Show() {
    if (_isShowed)
        return;
    _isShowed = true;
    if (Animator_)
        Animator_->SetBool(shop_anim::kIsOn, true);
    DailyBonusRules::CheckDailyBonus();
    ReInit();
    // A countdown left from an earlier showing is stopped first, so that no two run side by side.
    StopRoutine(_timer);
    _timer = StartRoutine(Countdown());
    Game::currentState = Game::GameState::DailyBonus;
    ShowTopPane();
}

// With changeState false the window only makes way for the presenter: the game state stays
// DailyBonus and the top pane is left alone. With true the player is back on the map.
void UI_DailyBonus::Hide(bool changeState) {
    StopRoutine(_timer);
    _isShowed = false;
    if (Animator_)
        Animator_->SetBool(shop_anim::kIsOn, false);
    if (!changeState)
        return;
    Game::currentState = Game::GameState::Map;
    ShowTopPane();
}

// The tutorial keeps the window open until its own step closes it.
void UI_DailyBonus::HideForShade() {
    if (!tutorial::IsOver())
        return;
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->UI)
        map->UI->CloseCategory();
}

void UI_DailyBonus::OnDisable() {
    StopRoutine(_timer);
    // The box day's routine stops with the window: it must not leave the large reward up, nor the days deaf.
    if (_bigTimer.IsRunning())
        HideBig();
    // Has to follow the check above, which would find nothing running after the stop.
    StopRoutine(_bigTimer);
}

// On the shared helper: the window may be asked while its node is switched off, where it can start no routine.
void UI_DailyBonus::ReInit() {
    GameFuncs::Instance().DoActionAfterFrame(1, [panel = Ref<UI_DailyBonus>(this)] {
        if (panel)
            panel->RefreshTiles();
    });
}

// Tiles beyond the number of days are switched off. Tile i stands for day i + 1, so with two days
// collected the tile at index 2, day 3, is the active one, provided that the rules allow a take
// now.
void UI_DailyBonus::RefreshTiles() {
    const bool can = DailyBonusRules::IsCurrentDayCanGet();
    const int days = DailyBonusRules::DayCount();
    for (int i = 0; i < int(UI_ItemDailyBonuses.size()); ++i) {
        const auto& tile = UI_ItemDailyBonuses[std::size_t(i)];
        if (!tile)
            continue;
        tile->node().SetActive(i < days);
        if (i < days)
            tile->Init(i + 1, Bind(this, &UI_DailyBonus::OnPress_Day),
                       can && Progress::game().DaysCollected_DailyBonus == i);
    }
}

void UI_DailyBonus::OnPress_Day(int day) {
    // Asked again at the press, because the tiles are redrawn a frame late and may still show an
    // older state.
    if (DailyBonusRules::CanTakeDay(day))
        GetDailyBonus();
}

void UI_DailyBonus::GetDailyBonus() {
    if (Progress::game().isSkippedTutorial)
        AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                              "08_btn_dailybonus_take");
    const Ref<Map_Controller> map = Map_Controller::Instance();
    // This can be reached with the window closed, and then the map's daily bonus category is
    // pressed first, ahead of the large reward.
    if (!_isShowed && map && map->UI && map->UI->Categories)
        map->UI->Categories->CategoryPress(Map_CateroriesEnum::Types::daily_bonus);
    ShowBigDailyBonus();
}

void UI_DailyBonus::ContinueDailyBonus_Successfuly(bool successfuly) {
    Log::Info("ContinueDailyBonus_Successfuly = {}", successfuly ? "True" : "False");
    if (!successfuly)
        return;
    // Puts the last collection exactly one day back, so that the countdown's next time equals now
    // and nothing is left to wait. A failed continuation returns above with the progress
    // untouched.
    Progress::game().TimeLastCollected_DailyBonus = Game::timeNow() - TimeSpan::FromDays(1);
    GetDailyBonus();
}

void UI_DailyBonus::ShowBigDailyBonus() {
    // Credited before it is shown: a double tap finds the day taken, and a quit loses nothing.
    const std::optional<Bonus> given = DailyBonusRules::TakeDailyBonus_Successfully();
    // The tiles and the map's markers are refreshed even when the rules gave nothing, so that they
    // match the progress either way.
    ReInit();
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->RefreshMarkers();
    if (!given)
        return;
    ShowBig(*given);
    // Stops the routine of an earlier reward, which could otherwise hide the new picture too soon.
    StopRoutine(_bigTimer);
    if (IsBoxDay(*given)) {
        // The boxes go to the queue and their pop-up comes over the window, which stays open.
        const auto box = given->BonusType == Type::GiftBox_Golden ? BoxType::Golden : BoxType::Silver;
        // The presenter queues the boxes itself. In a scene without one, the loop adds the same
        // number to the saved queue, so that the player gets them all the same.
        if (const auto presenter = RewardUnboxingController::Instance())
            presenter->GiveAndShowRewardGiftBox(box, given->Count);
        else
            for (int i = 0; i < given->Count; ++i)
                Progress::game().GiftBoxes.Add(box);
        _bigTimer = StartRoutine(HideBigAfterBoxes());
        return;
    }
    // The entry is passed by value, so the routine keeps its own copy after this function's local
    // reward is gone.
    _bigTimer = StartRoutine(PresentAfterBig(ShownEntry(*given)));
}

// The day's reward stands large in the window for a moment, then flies out on the presenter's stage.
Routine UI_DailyBonus::PresentAfterBig(RewardEntry shown) {
    co_await Seconds(kBigRewardSeconds);
    // Looked up after the wait, not before, so that the routine uses the presenter that exists at
    // that moment. Without one the picture just goes and the window stays open; the reward was
    // credited earlier.
    const auto presenter = RewardUnboxingController::Instance();
    if (!presenter || shown.Type == RewardType::PremiumAccount) {
        HideBig();
        co_return;
    }
    // Hide stops the countdown but not _bigTimer, so this routine does not stop itself here. The
    // large reward's flag stays set until OnCloseReward clears it.
    Hide(false);
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->UI && map->UI->Categories)
        map->UI->Categories->Hide();
    // The window may be gone when the presentation ends, so the callback holds a reference and
    // tests it before use.
    const auto onClose = [panel = Ref<UI_DailyBonus>(this)] {
        if (panel)
            panel->OnCloseReward();
    };
    presenter->GiveAndShowRewards({shown}, {.OnCloseFromColled = onClose});
}

// The flag keeps the countdown hidden while the picture is up. The time label is also switched off
// here directly, since the countdown would do so only on its next pass, up to a second later.
void UI_DailyBonus::ShowBig(const Bonus& bonus) {
    _isShowed_BIG_DailyBonus = true;
    if (ImageBonus_BIG)
        ImageBonus_BIG->SetSprite(IconOf(bonus));
    if (TxtValue_BIG)
        TxtValue_BIG->SetText(bonus.Count >= 2 ? std::to_string(bonus.Count) : "");
    if (AnimatorItemDailyBonus_BIG)
        AnimatorItemDailyBonus_BIG->SetBool(shop_anim::kIsOn, true);
    if (TimeLeftGO)
        TimeLeftGO->SetActive(false);
}

// A box day opens no presentation that would close the large reward, so it goes by itself.
Routine UI_DailyBonus::HideBigAfterBoxes() {
    co_await Seconds(kBigRewardSeconds);
    HideBig();
}

// Does not bring the time label back itself: a running countdown does that on its next pass, if
// there is still time to wait.
void UI_DailyBonus::HideBig() {
    _isShowed_BIG_DailyBonus = false;
    if (AnimatorItemDailyBonus_BIG)
        AnimatorItemDailyBonus_BIG->SetBool(shop_anim::kIsOn, false);
}

void UI_DailyBonus::OnCloseReward() {
    // Cleared before Show starts a new countdown, which would otherwise find the flag set and keep
    // the time hidden.
    HideBig();
    Show();
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->UI && map->UI->Categories)
        map->UI->Categories->Show();
}

// Loops until its routine is stopped. The saved time is read again on each pass, so a change to it
// shows within about a second.
Routine UI_DailyBonus::Countdown() {
    while (true) {
        const DateTime next = Progress::game().TimeLastCollected_DailyBonus + TimeSpan::FromDays(1);
        const TimeSpan left = next - Game::timeNow();
        // Collected 20 hours ago leaves 4 hours and shows the label; at exactly 24 hours nothing
        // is left and it goes off.
        const bool waiting = left.Ticks > 0 && !_isShowed_BIG_DailyBonus;
        if (TimeLeftGO)
            TimeLeftGO->SetActive(waiting);
        if (txtTimeLeft && waiting)
            txtTimeLeft->SetText(CountdownText(left, CountdownUnits::Two));
        co_await Seconds(1);
    }
}

} // namespace gm

/*
 * Presents rewards one at a time on a stage and settles each as it is taken. ShowUnboxing and
 * Enqueue set the stage through Begin and fill _queue; NextReward moves the entry at _next into
 * _current, Present shows it, and TakeRewardPress pays it and then schedules the next or starts
 * Close. Close puts the scene back, clears the presenting flags and runs the gathered callbacks.
 * Rewards handed over meanwhile join the same queue, and CreditWhatIsLeft credits what is still
 * owed when the controller is destroyed or the app quits.
 */
#include "gameplay/shop/reward_unboxing_controller.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"
#include "gameplay/shop/gift_boxes/card_car_projector.h"
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"
#include "gameplay/shop/gift_boxes/reward_credit.h"
#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"
#include "gameplay/shop/reward_presentation_scene.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

namespace {

constexpr float kRevealDelay = 0.75f; // s, for the stage to come in
constexpr float kBoxOpening = 1.65f;  // s, the box model's opening
constexpr float kCloseDelay = 0.8f;   // s, for the last reward to fly off
constexpr float kNextDelay = 0.35f;   // s, for a taken reward to fly off before the next flies out

// Mirrors _isPresenting for the static IsPresenting, which has no instance to ask. The two must be
// set and cleared together.
bool g_isPresenting = false;

AnimId Hash(std::string_view name) {
    return AnimId(name);
}

void SetActive(const Ref<Node>& node, bool active) {
    if (node)
        node->SetActive(active);
}

// For a Ref<Node> the plain overload above is preferred, so this one serves components, which are
// switched through their node.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component)
        component->node().SetActive(active);
}

using RewardModel = Template RewardUnboxingController::*;

// Pairs a reward type with the member holding its model. A type without a row, unless it goes on
// the car stand, is shown by its count alone, so a new resource needs a row here as well as a
// member.
constexpr struct {
    GiftBoxesConfig::GiftBox::Reward::Type Type;
    RewardModel Model;
} kRewardModels[] = {
    {GiftBoxesConfig::GiftBox::Reward::Type::Ruby, &RewardUnboxingController::RewardTemplate_Ruby},
    {GiftBoxesConfig::GiftBox::Reward::Type::Alloy, &RewardUnboxingController::RewardTemplate_Alloy},
    {GiftBoxesConfig::GiftBox::Reward::Type::Chems, &RewardUnboxingController::RewardTemplate_Chems},
    {GiftBoxesConfig::GiftBox::Reward::Type::Electronics, &RewardUnboxingController::RewardTemplate_Electronics},
    {GiftBoxesConfig::GiftBox::Reward::Type::Energycell, &RewardUnboxingController::RewardTemplate_Energycell},
    {GiftBoxesConfig::GiftBox::Reward::Type::GoldenKeys, &RewardUnboxingController::RewardTemplate_GoldenKeys},
    {GiftBoxesConfig::GiftBox::Reward::Type::SilverKeys, &RewardUnboxingController::RewardTemplate_SilverKeys},
    {GiftBoxesConfig::GiftBox::Reward::Type::Card_UPG_Car, &RewardUnboxingController::RewardTemplate_Card_UPG_Car},
    {GiftBoxesConfig::GiftBox::Reward::Type::Ticket, &RewardUnboxingController::RewardTemplate_Ticket},
    {GiftBoxesConfig::GiftBox::Reward::Type::Revive, &RewardUnboxingController::RewardTemplate_Revive},
};

} // namespace

// The one test for which stand an entry uses. Present switches the stands by it and
// PlaceRewardModel places by it, so the two cannot disagree.
bool RewardEntry::StandsOnStand() const {
    using enum GiftBoxesConfig::GiftBox::Reward::Type;
    return IsWonBox() || Type == Car || Type == Drone;
}

bool RewardUnboxingController::IsPresenting() {
    return g_isPresenting;
}

Template RewardUnboxingController::* RewardUnboxingController::RewardTemplateField(RewardType type) {
    for (const auto& [kind, model] : kRewardModels)
        if (kind == type)
            return model;
    return nullptr;
}

// There are two kinds of miss: null means the type has no row in the table, while a pointer to an
// empty template means the row's member was not filled. Only the second is logged as a missing
// model.
const Template* RewardUnboxingController::RewardTemplateOf(RewardType type) const {
    const RewardModel field = RewardTemplateField(type);
    return field ? &(this->*field) : nullptr;
}

void RewardUnboxingController::OnStart() {
    SetActive(InterriorGO, false);
    SetActive(StandUnboxing, false);
    SetActive(CardCarProjectorSystem, false);
    if (RewardAnimator) {
        RewardAnimator->SetBool(shop_anim::kIsOn, false);
        RewardAnimator->SetBool(Hash(shop_anim::kIsCard), false);
    }
    if (TextMesh_Count)
        TextMesh_Count->SetText("");
    DisableAll();
}

void RewardUnboxingController::GiveAndShowRewardResource(RewardType type, int count, bool isGive, Hooks hooks) {
    Entry entry{.Type = type,
                .Count = count,
                .Value = hooks.Reward_CardCarID,
                .IsGive = isGive,
                .OnTake = hooks.OnTakeRewardFromColled};
    // The take callback now belongs to the entry. From here on the hooks matter only for their
    // close callback.
    hooks.OnTakeRewardFromColled = nullptr;
    Enqueue({std::move(entry)}, std::move(hooks));
}

// With isGive false a take runs the callback, if there is one, and otherwise credits nothing.
void RewardUnboxingController::ShowReward(RewardType type, int count, Hooks hooks) {
    GiveAndShowRewardResource(type, count, false, std::move(hooks));
}

void RewardUnboxingController::GiveAndShowRewards(std::vector<Entry> rewards, Hooks hooks) {
    // Enqueue reads rewards.front(), so an empty list has to stop here. The hooks are not used in
    // that case.
    if (rewards.empty()) {
        Log::Warning("No rewards to show");
        return;
    }
    Enqueue(std::move(rewards), std::move(hooks));
}

void RewardUnboxingController::GiveAndShowRewardCar(int carId, Hooks hooks) {
    // One hook is copied and the other moved, and they are different members, so it does not
    // matter which argument is evaluated first.
    GiveAndShowRewards({{.Type = RewardType::Car, .Count = 1, .Value = carId, .OnTake = hooks.OnTakeRewardFromColled}},
                       {.OnCloseFromColled = std::move(hooks.OnCloseFromColled)});
}

void RewardUnboxingController::GiveAndShowRewardGiftBox(BoxType type, int count, Hooks hooks) {
    // A won box is not staged, so its take callback runs at once. It runs before the save is
    // requested, so what it changes in the progress goes to disk with the boxes.
    if (hooks.OnTakeRewardFromColled)
        hooks.OnTakeRewardFromColled();
    for (int i = 0; i < count; ++i)
        Progress::game().GiftBoxes.Add(type);
    Progress::instance().SaveAtFrameEnd();
    reward_scene::BoxWon(type);
}

void RewardUnboxingController::ShowUnboxing(Hooks hooks) {
    // A call during a running presentation opens no second box; it only makes sure that the
    // interior is on.
    if (_unboxing.IsRunning() || _isPresenting) {
        SetActive(InterriorGO, true);
        return;
    }
    // With no box to open the stage stays away: switched on, it would stand empty over the scene for good.
    auto& boxes = Progress::game().GiftBoxes;
    if (boxes.empty()) {
        Log::Warning("No gift box to open");
        return;
    }
    const BoxType type = boxes[0];
    const auto* config = GiftBoxesConfig::instance().GetGiftBoxByType(type);
    // Nothing has been removed yet, so a box of an unknown kind stays at the front of the queue.
    if (!config) {
        Log::Error("No gift box of kind {}", EnumName(type));
        return;
    }
    // The contents are drawn as the box leaves the queue, so that they outlive the scene if it goes first.
    std::vector<Entry> rewards;
    // The value -1 marks a card whose car is still to be chosen. Present does that when the card
    // comes up, or CreditWhatIsLeft if it never does.
    for (auto& reward : config->GetRandomRewardsByPercents())
        rewards.push_back({.Type = reward.type, .Count = reward.RewardCountWithKoef(), .Value = -1});
    auto& game = Progress::game();
    // These flags describe the box at the front, so they are cleared before the next one moves up
    // and would inherit them.
    game.IsPickLockingCurrentGiftBox = false;
    game.SetIsUnlockedCurrentGiftBox(false);
    // No save is requested here. TakeRewardPress asks for it with the last reward, so the box's
    // removal and its contents are stored together.
    boxes.RemoveAt(0);
    if (type == BoxType::Golden)
        AddSaturated(game.countOpened_GoldenBoxes, 1);
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::BoxesOpen, 1);
    GameCenter::OnOpenGiftBox(1);
    AddSaturated(game.CountUnboxedGiftBoxes, 1);

    // From here on _isPresenting is set, so rewards handed over while the box opens line up behind
    // its own.
    Begin(std::move(hooks), false);
    _queue = std::move(rewards);
    _next = 0;
    _unboxing = StartRoutine(Unbox(type));
}

Routine RewardUnboxingController::Unbox(BoxType type) {
    reward_scene::HideForUnboxing(UI_Boxes);
    ChangeGiftBox(type);
    co_await Seconds(kBoxOpening);
    if (UI_TakePanel)
        UI_TakePanel->Show();
    // Rewards queued during the opening count too, so this is reached only when neither the box
    // nor anyone else supplied one.
    if (_queue.empty()) {
        Log::Warning("The gift box held nothing");
        HideUnboxingPanel(false);
        co_return;
    }
    NextReward();
}

void RewardUnboxingController::Enqueue(std::vector<Entry> rewards, Hooks hooks) {
    if (_isPresenting) {
        // Behind what is on show: nothing is dropped, and the new close runs when all are taken.
        for (auto& entry : rewards)
            _queue.push_back(std::move(entry));
        // The close callbacks gather in a list, so each caller's runs once, in the order handed
        // over, when the whole line is done.
        if (hooks.OnCloseFromColled)
            _onClose.push_back(std::move(hooks.OnCloseFromColled));
        return;
    }
    // A car drives straight onto its stand; anything else comes out of the resource box.
    const bool car = rewards.front().Type == RewardType::Car;
    // The first entry alone chooses the opening stand; Present changes over when a later one needs
    // the other.
    Begin(std::move(hooks), car);
    _queue = std::move(rewards);
    _next = 0;
    reward_scene::HidePanels();
    if (!car)
        ChangeGiftBox(BoxType::Resources);
    if (UI_TakePanel)
        UI_TakePanel->Show();
    if (car)
        NextReward();
    else
        _reveal = StartRoutine(RevealAfter(kRevealDelay));
}

// Callers must have checked _isPresenting first, and must set _queue and _next afterwards, as
// neither is touched here.
void RewardUnboxingController::Begin(Hooks hooks, bool carStand) {
    _isPresenting = true;
    g_isPresenting = true;
    _onClose.clear();
    if (hooks.OnCloseFromColled)
        _onClose.push_back(std::move(hooks.OnCloseFromColled));
    DisableObjectsOff();
    SetActive(CardCarProjectorSystem, false);
    SetActive(StandGiftBoxesGO, false);
    SetActive(StandCarsAndEquipmentSystem, carStand);
    if (UI_TakePanel && UI_TakePanel->Text_X_MoreLeft)
        UI_TakePanel->Text_X_MoreLeft->node().SetActive(false);
    SetActive(InterriorGO, true);
    SetActive(StandUnboxing, !carStand);
    if (TextMesh_Count)
        TextMesh_Count->SetText("");
    RemoveCurrentReward();
}

Routine RewardUnboxingController::RevealAfter(float seconds) {
    co_await Seconds(seconds);
    NextReward();
}

// The reward on show is not counted, since _next has already passed it: with 3 queued and the
// first on show, 2 are left.
int RewardUnboxingController::RewardsLeft() const {
    return static_cast<int>(_queue.size() - _next);
}

void RewardUnboxingController::NextReward() {
    if (_next >= _queue.size()) {
        HideUnboxingPanel(false);
        return;
    }
    SetActive(CardCarProjectorSystem, false);
    // The entry is moved out and _next steps past its slot, which is not read again; the queue is
    // emptied as a whole at the end. From the next line on a tap can take the reward.
    _current = std::move(_queue[_next++]);
    _hasCurrent = true;
    const int left = RewardsLeft();
    if (const Ref<Label> moreLeft = UI_TakePanel ? UI_TakePanel->Text_X_MoreLeft : nullptr) {
        moreLeft->node().SetActive(left > 0);
        std::string text = Localize("* MORE LEFT");
        // With 2 left, a text of "* MORE LEFT" becomes "2 MORE LEFT". A translation without a star
        // is shown as it is.
        if (auto star = text.find('*'); star != std::string::npos)
            text.replace(star, 1, std::to_string(left));
        moreLeft->SetText(text);
    }
    Present(_current);
    if (UI_TakePanel)
        UI_TakePanel->ShowTapZone(left > 0);
}

void RewardUnboxingController::Present(Entry& entry) {
    // What stands on the car stand leaves the unboxing stand, and the other way round, in a line of both. Switched
    // off, the box forgot that it was open, so it is told again.
    const bool onStand = entry.StandsOnStand();
    SetActive(StandCarsAndEquipmentSystem, onStand);
    SetActive(StandUnboxing, !onStand);
    // The box has shaken long enough: it bursts, and the reward flies out of it.
    if (_giftBoxAnimator)
        for (const std::string_view open : {shop_anim::kIsAwaits, shop_anim::kIsOpen, shop_anim::kIsBurst})
            _giftBoxAnimator->SetBool(AnimId(open), true);
    // The car is chosen once and written back into the entry, which is _current, so the card on
    // show and the card credited are for the same car.
    if (entry.Type == RewardType::Card_UPG_Car && entry.Value < 0)
        entry.Value = CardCarForDrawnReward();
    if (RewardAnimator) {
        RewardAnimator->Play(Hash("vexol_box_reward_inBox"));
        RewardAnimator->SetBool(Hash(shop_anim::kIsCard), entry.Type == RewardType::Card_UPG_Car);
        RewardAnimator->SetBool(shop_anim::kIsOn, true);
    }
    RemoveCurrentReward();
    // A single item shows no number; a count of 5 shows "5".
    if (TextMesh_Count)
        TextMesh_Count->SetText(entry.Count > 1 ? std::to_string(entry.Count) : "");
    PlaceRewardModel(entry);
    if (entry.IsWonBox())
        Log::Info("Reward type: {} gift box", EnumName(entry.Box));
    else
        Log::Info("Reward type: {} - count: {}", EnumName(entry.Type), entry.Count);
}

void RewardUnboxingController::PlaceRewardModel(const Entry& entry) {
    if (entry.StandsOnStand()) {
        reward_scene::PutOnStand(entry, StandCarsAndEquipmentSystem);
        return;
    }
    // NextReward has switched the projector off, so it lights up for cards alone. It comes in
    // addition to the card's own model, which is placed below.
    if (entry.Type == RewardType::Card_UPG_Car && CardCarProjectorSystem) {
        CardCarProjectorSystem->node().SetActive(true);
        CardCarProjectorSystem->DisableAllCars();
        CardCarProjectorSystem->ShowCarByCarID(entry.Value);
    }
    const Template* model = RewardTemplateOf(entry.Type);
    if (!model)
        return; // shown by its count alone
    if (!*model)
        Log::Warning("No model for the reward {}", EnumName(entry.Type));
    else if (RewardParentTransform)
        model->Instantiate(RewardParentTransform);
}

void RewardUnboxingController::TakeRewardPress(bool) {
    if (Progress::game().isSkippedTutorial)
        AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                              "10_btn_take_reward_from_chest");
    if (RewardAnimator)
        RewardAnimator->SetBool(shop_anim::kIsOn, false);
    // Also a second tap of a double tap, and any tap while the next reward is still on its way.
    if (!_hasCurrent)
        return;
    // The entry is moved out and _hasCurrent cleared before any callback runs, so nothing that
    // OnTake sets off can find the same reward and pay it twice.
    Entry taken = std::move(_current);
    _hasCurrent = false;
    if (taken.Type != RewardType::Car && !taken.IsWonBox() && UI_TakePanel)
        UI_TakePanel->ShowItemRewardByTypeWithCount(taken.Type, taken.Count, taken.Value);
    if (taken.Type == RewardType::Car)
        reward_scene::LogCarOwnedIfNew(taken.Value);
    // A take callback replaces the built-in credit: an entry with both OnTake and IsGive is
    // settled by the callback alone, and one with neither credits nothing.
    if (taken.OnTake)
        taken.OnTake();
    else if (taken.IsGive)
        CreditReward(taken.Type, taken.Count, taken.Value);
    RemoveCurrentReward();
    // A box's or a line's rewards reach the disk together, with what paid for them, once the last is taken: a kill
    // before that finds the box, or the line's reward, waiting again.
    if (_next >= _queue.size())
        Progress::instance().SaveAtFrameEnd();
    // A car ends the presentation only as the last in line; with more behind it, it is followed by
    // the next reward like any other. When CarTaken returns false the scene is being replaced, and
    // OnDestroy clears the presenting state instead of Close.
    if (taken.Type == RewardType::Car && _next >= _queue.size()) {
        // A car ends its presentation in the garage, or by going there.
        if (reward_scene::CarTaken(taken.Value))
            HideUnboxingPanel(true);
        return;
    }
    // Taps meanwhile find nothing to take, so a double tap takes one reward. The last take starts the closing in
    // this very frame, so that it ends its 0.8 s after the tap.
    if (_next < _queue.size())
        _reveal = StartRoutine(RevealAfter(kNextDelay));
    else
        HideUnboxingPanel(false);
}

void RewardUnboxingController::HideUnboxingPanel(bool isRewardCar) {
    // Taps during the closing then find nothing to take.
    _hasCurrent = false;
    if (UI_TakePanel) {
        UI_TakePanel->ShowTapZone(false);
        UI_TakePanel->HideBtnTakeReward();
    }
    // One closing at a time: a second call within the 0.8 s wait would start another Close beside
    // the first, and the scene would be put back twice.
    if (_closing.IsRunning())
        return;
    _closing = StartRoutine(Close(isRewardCar));
    reward_scene::Closing(isRewardCar);
}

void RewardUnboxingController::SetTutorialEvent(Action onRewardEnd) {
    OnRewardEnd = std::move(onRewardEnd);
}

Routine RewardUnboxingController::Close(bool isRewardCar) {
    // Emptied before the call, so the hook runs once, and a callback that sets a new hook does not
    // have it wiped. It runs ahead of the wait, not after it.
    if (Action onRewardEnd = std::exchange(OnRewardEnd, nullptr))
        onRewardEnd();
    co_await Seconds(kCloseDelay);
    // _isPresenting is still set during the wait, so Enqueue appends. After 3 of 3 are taken _next
    // is 3; one more entry makes the size 4, and index 3 is shown next.
    if (_next < _queue.size()) {
        // Rewards handed over while the last one flew off are shown too, never dropped.
        if (UI_TakePanel)
            UI_TakePanel->ShowBtnTakeReward();
        NextReward();
        co_return;
    }
    DisableAll();
    ReturnToPrevActiveSelfObjectsOff();
    // The state is reset before the callbacks run, so a callback that hands over another reward
    // begins a fresh presentation instead of joining the one that is ending.
    _isPresenting = false;
    g_isPresenting = false;
    _queue.clear();
    _next = 0;
    // The list is taken out whole before the loop. Begin clears _onClose, so a callback that
    // starts a presentation would otherwise destroy the list being walked.
    for (auto& onClose : std::exchange(_onClose, {}))
        onClose();
    reward_scene::Closed(isRewardCar);
}

void RewardUnboxingController::DestroyAllBoxes() {
    reward_scene::DestroyChildren(BoxContainerTransform);
}

void RewardUnboxingController::ChangeGiftBox(BoxType type) {
    DestroyAllBoxes();
    // Replaced even when no model could be placed. It is null then, so Present does not drive the
    // animator of the box just destroyed.
    _giftBoxAnimator = reward_scene::PlaceBoxModel(type, BoxContainerTransform);
}

void RewardUnboxingController::RemoveCurrentReward() {
    reward_scene::DestroyChildren(RewardParentTransform);
}

// Covers the stage alone; what was hidden around it comes back through
// ReturnToPrevActiveSelfObjectsOff.
void RewardUnboxingController::DisableAll() {
    SetActive(InterriorGO, false);
    if (UI_TakePanel)
        UI_TakePanel->Hide();
    SetActive(StandUnboxing, false);
    SetActive(CardCarProjectorSystem, false);
    SetActive(StandGiftBoxesGO, false);
    if (StandCarsAndEquipmentSystem) {
        StandCarsAndEquipmentSystem->HideAllCars();
        StandCarsAndEquipmentSystem->HideAllGiftBoxes();
        StandCarsAndEquipmentSystem->node().SetActive(false);
    }
}

void RewardUnboxingController::DisableObjectsOff() {
    // With the top pane off the back key finds no way out, so a presentation cannot be left half taken.
    if (auto pane = UI_TopPane::IfAny(Include::ActiveOnly)) {
        // Remembered only if it was active, so a pane that was already off is not switched on at
        // the end.
        _topPane = &pane->node();
        _topPane->SetActive(false);
    }
    // Must run once a presentation: a second pass before the return would record these objects as
    // off, and they would stay off afterwards.
    for (auto& entry : ObjectsOff) {
        entry.PrevActiveSelf = entry.Object && entry.Object->IsActiveSelf();
        if (entry.Object)
            entry.Object->SetActive(false);
    }
}

void RewardUnboxingController::ReturnToPrevActiveSelfObjectsOff() {
    // The pointer is emptied as it is used, so a repeated call leaves the pane alone.
    if (_topPane)
        std::exchange(_topPane, nullptr)->SetActive(true);
    for (const auto& entry : ObjectsOff)
        if (entry.Object)
            entry.Object->SetActive(entry.PrevActiveSelf);
}

// Credits what the remaining takes would have credited. Entries with a take callback are passed
// over, and neither their callbacks nor the close callbacks run. The queue is empty afterwards, so
// if OnAppQuit is followed by OnDestroy nothing is paid twice.
void RewardUnboxingController::CreditWhatIsLeft() {
    if (_hasCurrent && _current.IsGive && !_current.OnTake)
        CreditReward(_current.Type, _current.Count, _current.Value);
    for (std::size_t i = _next; i < _queue.size(); ++i) {
        auto& entry = _queue[i];
        // A waiting card has not been through Present, so its car may still be unchosen; the one
        // on show already has its car.
        if (entry.Type == RewardType::Card_UPG_Car && entry.Value < 0)
            entry.Value = CardCarForDrawnReward();
        if (entry.IsGive && !entry.OnTake)
            CreditReward(entry.Type, entry.Count, entry.Value);
    }
    _hasCurrent = false;
    _queue.clear();
    _next = 0;
    _onClose.clear();
    // The shared flag is cleared only by an instance that was presenting, so destroying an idle
    // controller does not end the presentation of another.
    if (_isPresenting) {
        g_isPresenting = false;
        ReturnToPrevActiveSelfObjectsOff();
    }
    _isPresenting = false;
}

void RewardUnboxingController::OnDestroy() {
    CreditWhatIsLeft();
}

void RewardUnboxingController::OnAppQuit() {
    CreditWhatIsLeft();
    // Written at once, after the credits, because a save left for the end of the frame might not
    // come when the app is quitting.
    Progress::instance().Save();
}

} // namespace gm

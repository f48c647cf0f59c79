#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_singleton.h"
#include "engine/scene/template.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class Animator;
class Label;
class CardCarProjectorSystem;
class Garage_UI_Boxes;
class GiftBoxes_UI_TakePanel;
class StandRewardsCarsAndEquipments;

// One reward to show; `value` is the car of a card or a car, or the drone, -1 for none yet.
struct RewardEntry {
    GiftBoxesConfig::GiftBox::Reward::Type Type = GiftBoxesConfig::GiftBox::Reward::Type::Ruby;
    int Count = 1;
    int Value = -1;
    bool IsGive = true;
    // Replaces the presenter's own crediting of this entry.
    std::function<void()> OnTake;
    // A won gift box, which went to the queue when it was won: it is only shown, on the stand, in its turn.
    GiftBoxesConfig::GiftBox::GiftBox_Type Box = GiftBoxesConfig::GiftBox::GiftBox_Type::none;

    static RewardEntry WonBox(GiftBoxesConfig::GiftBox::GiftBox_Type box) { return {.IsGive = false, .Box = box}; }
    bool IsWonBox() const { return Box != GiftBoxesConfig::GiftBox::GiftBox_Type::none; }
    // A car, a drone or a box is shown on the stand rather than in the reward's spot.
    bool StandsOnStand() const;
};

// What a caller attaches to its presentation. The close runs once, when the presentation it started ends.
struct RewardHooks {
    std::function<void()> OnCloseFromColled;
    std::function<void()> OnTakeRewardFromColled;
    int Reward_CardCarID = -1; // the car of a card reward
};

// The one presenter of the rewards won outside a level. It shows them one at a time on its stage, each taken with a
// tap, and credits each exactly once: when it is taken, or, if the scene goes first, when the presenter is torn down.
// Callers hand their callbacks over with the presentation that they belong to.
class RewardUnboxingController : public SceneSingleton<RewardUnboxingController> {
public:
    using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;
    using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;
    using Action = std::function<void()>;

    using Entry = RewardEntry;
    using Hooks = RewardHooks;

    // The stage, set by the scene.
    Ref<Animator> RewardAnimator;
    Ref<Node> BoxContainerTransform;
    Ref<Label> TextMesh_Count;
    Ref<Node> RewardParentTransform;
    Ref<Node> StandUnboxing;
    Ref<gm::CardCarProjectorSystem> CardCarProjectorSystem; // names the car of a card
    Ref<StandRewardsCarsAndEquipments> StandCarsAndEquipmentSystem;
    Ref<Node> StandGiftBoxesGO; // kept off
    Ref<Node> InterriorGO;      // the room around the stage, with the camera that films it
    // An object of the scene switched off while a reward is shown, and its own active flag from before.
    struct ObjectAndState {
        Ref<Node> Object;
        bool PrevActiveSelf = false;
    };
    std::vector<ObjectAndState> ObjectsOff;
    Ref<Garage_UI_Boxes> UI_Boxes; // the garage's gift-box panel; none elsewhere
    Ref<GiftBoxes_UI_TakePanel> UI_TakePanel;
    // The models of the rewards, by kind.
    Template RewardTemplate_Ruby, RewardTemplate_Chems, RewardTemplate_Alloy, RewardTemplate_Electronics,
        RewardTemplate_Energycell, RewardTemplate_GoldenKeys, RewardTemplate_SilverKeys, RewardTemplate_Revive,
        RewardTemplate_Ticket, RewardTemplate_Card_UPG_Car;

    // The model of a kind; none for a kind that is shown without one (a car stands on the stand instead).
    const Template* RewardTemplateOf(RewardType type) const;
    // The member that holds it, for the scene to fill; null for such a kind.
    static Template RewardUnboxingController::* RewardTemplateField(RewardType type);

    // The scene's presenter, or null without a message.
    // Whether a presentation holds the screen: the back key waits for it.
    static bool IsPresenting();

    void GiveAndShowRewardResource(RewardType type, int count, bool isGive, Hooks hooks = {});
    // For what the caller has credited already.
    void ShowReward(RewardType type, int count, Hooks hooks = {});
    // Several rewards, presented in turn.
    void GiveAndShowRewards(std::vector<Entry> rewards, Hooks hooks = {});
    void GiveAndShowRewardCar(int carId, Hooks hooks = {});
    // Queues won boxes. It opens no presentation, so only the take callback runs.
    void GiveAndShowRewardGiftBox(BoxType type, int count, Hooks hooks = {});
    // Opens the box at the head of the queue.
    void ShowUnboxing(Hooks hooks = {});
    void TakeRewardPress(bool pressOnTapZone);
    // The next presentation to close runs this first, once: a tutorial step waits for it.
    void SetTutorialEvent(Action onRewardEnd);

    bool IsBusy() const { return _isPresenting; }
    int RewardsLeft() const;
    const Entry* CurrentReward() const { return _hasCurrent ? &_current : nullptr; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnAppQuit() override;

    void Begin(Hooks hooks, bool carStand);
    void Enqueue(std::vector<Entry> rewards, Hooks hooks);
    Routine Unbox(BoxType type);
    Routine RevealAfter(float seconds);
    Routine Close(bool isRewardCar);
    void NextReward();
    void Present(Entry& entry);
    void PlaceRewardModel(const Entry& entry);
    void HideUnboxingPanel(bool isRewardCar);
    void ChangeGiftBox(BoxType type);
    void DestroyAllBoxes();
    void RemoveCurrentReward();
    void DisableAll();
    void DisableObjectsOff();
    void ReturnToPrevActiveSelfObjectsOff();
    void CreditWhatIsLeft();

    std::vector<Entry> _queue;
    std::size_t _next = 0;
    Entry _current;
    bool _hasCurrent = false;
    bool _isPresenting = false;
    std::vector<Action> _onClose;
    Action OnRewardEnd; // set while a tutorial waits
    Ref<Node> _topPane;
    Ref<Animator> _giftBoxAnimator;
    RoutineHandle _unboxing, _closing, _reveal;
};

} // namespace gm

// The reward presenter's stage: a glow, the box that shakes and bursts open, the reward that flies out of it with
// its count, how many are left, and the take button over a tap zone with a row of what has been taken.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/sound/sound_emitter.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/shop/gift_boxes/card_car_projector.h"
#include "gameplay/shop/gift_boxes/cards_openner_video.h"
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"
#include "gameplay/shop/gift_boxes/reward_gift_box.h"
#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"
#include "gameplay/shop/reward_presentation_scene.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;
using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

constexpr Vec3 kCardCountShift{40, -110, 0}; // from beside a reward to below the card's right corner

constexpr struct {
    RewardType Type;
    const char* Icon;
} kRewardIcons[] = {
    {RewardType::Ruby, "resource/ruby"},
    {RewardType::Alloy, "resource/alloy"},
    {RewardType::Chems, "resource/chems"},
    {RewardType::Electronics, "resource/electronics"},
    {RewardType::Energycell, "resource/energycell"},
    {RewardType::GoldenKeys, "key/golden"},
    {RewardType::SilverKeys, "key/silver"},
    {RewardType::Card_UPG_Car, "glyph/cards"},
    {RewardType::Ticket, "glyph/ticket"},
    {RewardType::Revive, "glyph/heart-pulse"},
    {RewardType::Drone, "drone/1"}, // its own drone's picture when taken; it is shown on the stand
};

constexpr struct {
    BoxType Type;
    const char* Path;
    const char* Icon;
    const char* Caption; // on the stand, for a box that is won
} kBoxes[] = {
    {BoxType::Golden, "GiftBoxes/golden", "box/golden", "GOLDEN GIFT BOX"},
    {BoxType::Silver, "GiftBoxes/silver", "box/silver", "SILVER GIFT BOX"},
    {BoxType::Resources, "GiftBoxes/resources", "box/resources", nullptr},
};

// A reward flies up out of the box and settles, turning gently.
void BuildRewardModel(Node& root, const char* icon) {
    Icon(Element(root).Size(220, 220), icon, 200)
        .Entering(Entrance::FromBottom)
        .Heard(sounds::kRewardShow)
        .Moving(Idle::Bob);
}

// An upgrade card's own model is only its glow: the projector shows the card of its car in front of it.
void BuildCardModel(Node& root) {
    Sparkle(Element(root).Size(220, 220), 200).Entering(Entrance::Pop).Heard(sounds::kRewardShow);
}

// A sealed pack of cards that shakes, then opens to the card of the car that the reward is for, with the car's name.
Ref<CardCarProjectorSystem> AddCardProjector(const Element& stage) {
    const Element holder = Group(stage, "card projector").Size(300, 360).At(0, 110);
    auto& projector = holder.Add<CardCarProjectorSystem>();
    const Element sealed = Group(holder, "sealed pack").Fill();
    Icon(sealed, "glyph/cards", 200, text::Gold(0)).Entering(Entrance::FromBottom).Moving(Idle::Wiggle, 2.5f);
    const Element open = Group(holder, "open card").Fill().Hidden();
    Sparkle(open, 320).Entering(Entrance::Slam).Heard(sounds::kCardFlip);
    projector.CarCard = Icon(open, "card/gator", 230).Entering(Entrance::Pop).Moving(Idle::Bob).Get<Picture>();
    const TitleElement name = Ribbon(open, "", 340, Role::Navigate).Scaled(0.7f).At(anchor::kBottom, 0, -30);
    name.Entering(Entrance::Pop, 0.2f);
    projector.Text3DCarName = name.Caption;
    auto& opener = holder.Add<Cards_Openner_video>();
    opener.Packs = {{.On = true, .List = {sealed.node()}}, {.On = false, .List = {open.node()}}};
    projector.Opener = opener;
    holder.Hidden();
    return projector;
}

// The closed box's animator sits on its first child: it rests, rocks while it waits, and swells as it opens, until
// the presenter bursts it.
void AnimateBox(Node& lid) {
    auto& animator = lid.Add<Animator>();
    animator.AddState("giftBox_INLINE");
    animator.AddState("awaits")
        .Turn(lid, {{0, {}}, {0.1f, {0, 0, 5}}, {0.2f, {0, 0, -5}}, {0.3f, {}}, {0.9f, {}}})
        .Loop();
    animator.AddState("open").Scale(lid, {{0, 1}, {0.15f, 1.1f}, {0.3f, 1}}).Loop();
    animator.AddTransition("giftBox_INLINE", "awaits").When(shop_anim::kIsAwaits);
    animator.AddTransition("awaits", "open").When(shop_anim::kIsOpen);
    animator.AddTransition("awaits", "giftBox_INLINE").When(shop_anim::kIsAwaits, false);
    animator.AddTransition("open", "giftBox_INLINE").When(shop_anim::kIsOpen, false);
}

void BuildBoxModel(Node& root, const char* icon) {
    const Element box = Element(root).Size(260, 260);
    const Element lid = Group(box, "box").Fill();
    AnimateBox(lid.node());
    Icon(lid, icon, 240).Moving(Idle::Wiggle, 2.5f).HiddenBy(lid, shop_anim::kIsBurst, Entrance::Pop);
    Sparkle(lid, 320).ShownBy(lid, shop_anim::kIsBurst, Entrance::Slam);
    root.Add<RewardGiftBox>().see_GiftBoxOpen = root.Add<SoundEmitter>(sounds::kBoxOpen, SoundEmitter::Start::Manually);
}

// Each reward springs up out of the box as it is presented. A card stands taller than the other rewards: its count
// moves out to the card's corner and the rays widen behind it, and both go back for the next reward.
Animator& AnimateReward(Node& stage, Node& reward, Node& count, Node& rays) {
    auto& animator = stage.Add<Animator>();
    animator.AddState("vexol_box_reward_inBox")
        .Move(reward, {{0, {0, -160, 0}}, {0.35f, {}, Ease::Out}})
        .Scale(reward, {{0, 0.3f}, {0.35f, 1, Ease::Overshoot}})
        .KeepPose();
    StateMachine& card = animator.AddLayer();
    card.AddState("other");
    card.AddState("card")
        .Move(count, {{0, {}}, {0.3f, kCardCountShift, Ease::Overshoot}})
        .Scale(rays, {{0, 1}, {0.3f, 1.3f, Ease::Out}})
        .KeepPose();
    card.AddTransition("other", "card").When(shop_anim::kIsCard);
    card.AddTransition("card", "other").When(shop_anim::kIsCard, false);
    ui::Element(reward).ShownBy(stage, shop_anim::kIsOn, ui::Entrance::Cut); // until it is taken
    return animator;
}

void AddTakePanel(Node& root, RewardUnboxingController& presenter) {
    Node& node = root.AddChild("take panel");
    auto& panel = node.Add<GiftBoxes_UI_TakePanel>();
    panel.Panel = node;
    panel.TakePanelAnimator = node.GetOrAdd<Animator>();
    Element(node).Fill();
    panel.TapZone_Btn = BareButton(node, {1280, 720}).Fill();
    // The take button and the row of what has been taken rise in with the panel's "is_ON", and go with it.
    const Element tray = Group(node, "tray").Fill().ShownBy(node, shop_anim::kIsOn, Entrance::FromBottom);
    // Its foot stands as high over the screen's as the results' take: the eye comes down from the reward to it.
    panel.BtnTake =
        TextButton(tray, "TAKE", Role::Go, {280, 90}).At(anchor::kBottom, 0, 96).Sounding(sounds::kRewardTake);
    const Element grid = Row(tray, 8).At(anchor::kBottomLeft, 24, 30).Named("taken");
    panel.GridResources = grid;
    for (const auto& reward : kRewardIcons) {
        const ItemElement chip = Chip(grid, reward.Icon, "x0");
        panel.ItemRewardResources.push_back({reward.Type, chip.node(), chip.Icon.Get<Picture>(), chip.Value});
    }
    presenter.UI_TakePanel = panel;
}

// A won car or drone drives in on a burst of rays, and its name follows; a won box drops in with its kind's name.
Ref<Node> AddCarStand(Node& stage) {
    const Element holder = Group(stage, "car stand").Size(560, 340).At(0, 70);
    auto& stand = holder.Add<StandRewardsCarsAndEquipments>();
    stand.animator = holder.node().GetOrAdd<Animator>();
    stand.carIco = Icon(holder, "car/gator", 320)
                       .At(0, 20)
                       .ShownBy(holder, shop_anim::kIsOn, Entrance::FromLeft)
                       .Heard(sounds::kJingleNewCar)
                       .Get<Picture>();
    const TitleElement name = Ribbon(holder, "", 420, Role::Special).Scaled(0.8f).At(anchor::kBottom, 0, -10);
    name.ShownBy(holder, shop_anim::kIsOn, Entrance::Pop, 0.2f);
    stand.txtProCarName = name.Caption;
    stand.NamePlate = name.node();
    const Element box = Group(holder, "gift box").Size(260, 260).At(0, 30);
    box.ShownBy(holder, shop_anim::kIsOn, Entrance::FromTop);
    stand.GiftBoxPlaceHolder = box;
    for (const auto& kind : kBoxes) {
        if (!kind.Caption)
            continue;
        const TitleElement caption = Ribbon(holder, kind.Caption, 540, Role::Special).Scaled(0.8f);
        caption.At(anchor::kBottom, 0, -10).ShownBy(holder, shop_anim::kIsOn, Entrance::Pop, 0.2f);
        stand.ObjectBoxes.push_back({caption.node(), kind.Type});
        caption.Hidden();
    }
    holder.Hidden();
    return holder.node();
}

} // namespace

void RegisterRewardModels() {
    for (const auto& reward : kRewardIcons) {
        const char* icon = reward.Icon;
        if (reward.Type == RewardType::Drone)
            continue;
        if (reward.Type == RewardType::Card_UPG_Car)
            Templates::Register(reward_scene::RewardModelPath(reward.Type), BuildCardModel);
        else
            Templates::Register(reward_scene::RewardModelPath(reward.Type),
                                [icon](Node& root) { BuildRewardModel(root, icon); });
    }
    for (const auto& box : kBoxes) {
        const char* icon = box.Icon;
        Templates::Register(box.Path, [icon](Node& root) { BuildBoxModel(root, icon); });
    }
}

void BuildRewardPresenter(Node& root) {
    const Element screen = Screen(root, order::kDialog);
    auto& presenter = root.Add<RewardUnboxingController>();
    const Element stage = Group(screen, "stage").Fill();
    presenter.StandUnboxing = stage;
    Dim(stage, 0.78f);
    const Element rays = Sunburst(stage, 640).At(0, 60).Moving(Idle::Spin, 0.2f);
    presenter.BoxContainerTransform = Group(stage, "box").Size(260, 260).At(0, -40);
    const Element reward = Group(stage, "reward").Size(240, 240).At(0, 120);
    presenter.RewardParentTransform = reward;
    const Element count = Value(stage, "", text::Gold(64)).At(150, 60);
    presenter.TextMesh_Count = count;
    presenter.RewardAnimator = &AnimateReward(stage.node(), reward.node(), count.node(), rays.node());
    presenter.StandCarsAndEquipmentSystem = AddCarStand(stage);
    presenter.CardProjector = AddCardProjector(stage);
    AddTakePanel(stage, presenter);
    presenter.UI_TakePanel->Text_X_MoreLeft = Value(stage, "", text::White(30)).At(anchor::kTop, 0, -40);
    stage.Hidden();
}

} // namespace gm::shop_panels

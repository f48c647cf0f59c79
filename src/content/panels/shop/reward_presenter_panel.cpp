// The reward presenter over its stage: how many rewards are left, and the take button over a tap zone with a row of
// what has been taken.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;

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
    {RewardType::Drone, "drone/1"}, // its own drone's picture when taken
};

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

} // namespace

void BuildRewardPresenter(Node& root) {
    auto& presenter = root.Add<RewardUnboxingController>();
    BuildRewardStudio(root, presenter);
    const Element screen = Screen(root.AddChild("screen"), order::kDialog);
    AddTakePanel(screen, presenter);
    presenter.UI_TakePanel->Text_X_MoreLeft = Value(screen, "", text::White(30)).At(anchor::kTop, 0, -40);
}

} // namespace gm::shop_panels

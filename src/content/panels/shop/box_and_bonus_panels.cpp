// The garage's gift-box unlock panel, the pop-up of a won box and the map's daily bonus window.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/ui_daily_bonus.h"

namespace gm::shop_panels {

using namespace ui;

void BuildGiftBoxUnlock(Node& root) {
    const Element screen = Screen(root, order::kWindow);
    auto& panel = root.Add<GiftBoxUnlockPanel>();
    const Element plate = Plate(screen, {560, 210}).At(anchor::kBottom, 0, 24);
    const Element column = Column(plate, 10, anchor::kCenter, {16, 12, 16, 12}).Fill();
    const Element timer = Row(column, 10).Named("timer");
    Icon(timer, "glyph/timer", 34);
    const BarElement fill = Bar(timer, {300, 26}, Role::Selected, 0);
    panel.ImageTimeFill = fill.Level;
    panel.TxtTimer = Value(timer, "", text::White(28));
    panel.TimerGO = timer;
    const Element vip = Row(column, 10).Named("vip timer").Hidden();
    Tag(vip, "VIP", Role::Special);
    panel.imgTimeVIP_Fill = Bar(vip, {300, 26}, Role::Special, 0).Level;
    panel.txtTimerVIP = Value(vip, "", text::White(28));
    panel.timerVIP_GO = vip;
    panel.Text_Unlocked = Text(column, "UNLOCKED!", text::Gold(34)).Hidden();
    const Element buttons = Row(column, 12);
    const ButtonElement key = TextButton(buttons, "OPEN", Role::Selected, {170, 76}, "key/golden");
    panel.btnUnlockByKey = key;
    panel.ImageIcoKey = key.Icon;
    panel.highlightUnlockByKeyGO = Badge(key, "!", Role::Go, 30);
    panel.btnSkipForAD = TextButton(buttons, "SKIP", Role::Navigate, {210, 76}, "glyph/play-circle");
    // The open button is bound here, so that it opens the box also while the tutorial hides the other one.
    panel.btnOpen = TextButton(buttons, "OPEN", Role::Go, {190, 76}).Calling(panel, &GiftBoxUnlockPanel::OpenGiftBox);
    panel.btnCenterScreenOpen = TextButton(screen, "OPEN", Role::Go, {300, 100}).At(0, 40).Hidden();
}

// A won box drops in at the top for a moment, on its way to the garage.
void BuildGiftBoxPresentation(Node& root) {
    const Element screen = Screen(root, order::kDialog);
    auto& popUp = root.Add<Map_UI_GiftBox_Presentation>();
    const Element plate = Plate(screen, {420, 150}).At(anchor::kTop, 0, -90).Named("won box");
    plate.ShownBy(root, shop_anim::kIsOn, Entrance::FromTop).Heard(sounds::kBoxDrop);
    popUp.GiftBox_Presentation = root.Get<Animator>();
    const Element row = Row(plate, 14).Fill();
    const Element picture = Group(row, "picture").Size(130, 130);
    Sunburst(picture, 130).Loose().Moving(Idle::Spin, 0.4f);
    popUp.Ico = Icon(picture, "box/golden", 110).Moving(Idle::Bob).Get<Picture>();
    const Element words = Column(row, 4);
    Text(words, "NEW GIFT BOX!", text::Gold(30)).Width(250);
    // One line or the other, in the same place.
    const Element where = Group(words, "where").Size(250, 24);
    Text(where, "OPEN IT IN THE GARAGE", text::White(19))
        .Width(250)
        .HiddenBy(root, shop_anim::kIsGarage, Entrance::Cut);
    Text(where, "IT WAITS IN YOUR GIFTS", text::White(19))
        .Width(250)
        .ShownBy(root, shop_anim::kIsGarage, Entrance::Cut);
}

// The day being taken, large over the tiles.
void BuildBigDailyBonus(const Element& body, UI_DailyBonus& panel) {
    const Element big = Group(body, "big_reward").Size(300, 300).Loose().At(0, 0);
    panel.AnimatorItemDailyBonus_BIG = &big.Add<Animator>();
    const Element shown = Group(big, "shown").Fill().ShownBy(big.node()).Heard(sounds::kRewardShow);
    Sunburst(shown, 300).Loose().Moving(Idle::Spin, 0.4f);
    panel.ImageBonus_BIG = Icon(shown, "resource/ruby", 200).Moving(Idle::Bob).Get<Picture>();
    panel.TxtValue_BIG = Value(shown, "", text::Gold(44)).Astride(anchor::kBottom);
}

void BuildDailyBonus(Node& root) {
    const DialogElement dialog =
        Dialog(root, "DAILY BONUS", {.Size = {1000, 440}, .Header = Role::Selected, .UnderTopPane = true});
    auto& panel = root.Add<UI_DailyBonus>();
    panel.Animator_ = dialog.Animator;
    BareButton(dialog.Shade, {1280, 720}).Fill().Named("shade").Calling(panel, &UI_DailyBonus::HideForShade);
    const Element days = Row(dialog.Body, 12);
    for (int day = 1; day <= 7; ++day) {
        const Element slot = Element(days.node().AddChild("day")).Size(124, 200);
        auto& tile = slot.Add<UI_ItemDailyBonus>();
        tile.Animator_ = &slot.Add<Animator>();
        AddJumpState(*tile.Animator_, UI_ItemDailyBonus::kLockedState);
        // Named by its day, since its label now also says what the day gives.
        const ButtonElement button =
            BlankButton(slot, Role::Navigate, {124, 200}).Fill().Named(fmt::format("day_{}", day));
        tile.Btn = button;
        const Element column = Column(button.Face, 4, anchor::kCenter, {4, 8, 4, 8}).Fill();
        tile.TxtDayNumber = Value(column, "", text::White(22));
        tile.ImageBonus = Icon(column, "resource/ruby", 84).Get<Picture>();
        // The amount, or the name of a single reward, shrunk to the tile; every day's label lines up.
        const Element value = Value(column, "", text::Gold(26)).Size(116, 44);
        value.Get<Label>().Wraps = true;
        tile.TxtValue = value;
        Icon(slot, "glyph/check-circle", 64, text::Colored(0, color::kLime)).ShownBy(slot, shop_anim::kIsCollected);
        // The day on offer says so; the others wait under their lock or their tick.
        Tag(slot, "TAKE", Role::Go, 20)
            .Astride(anchor::kBottom)
            .HiddenBy(slot, shop_anim::kIsLocked)
            .HiddenBy(slot, shop_anim::kIsCollected);
        Icon(slot, "glyph/lock", 46, text::Colored(0, color::kMuted))
            .ShownBy(slot, shop_anim::kIsLocked, Entrance::Cut);
        panel.UI_ItemDailyBonuses.push_back(tile);
    }
    // Clear of the take tag astride the foot of the day on offer.
    Element(dialog.Body.node().AddChild("gap")).Size(10, 16);
    Text(dialog.Body, "COME BACK EVERY DAY FOR A NEW BONUS", text::Dark(22)).Width(900);
    const Element left = Row(dialog.Body, 8);
    Text(left, "NEXT BONUS IN", text::Dark(22));
    panel.txtTimeLeft = Value(left, "", text::Dark(24));
    panel.TimeLeftGO = left;
    BuildBigDailyBonus(dialog.Body, panel);
}

} // namespace gm::shop_panels

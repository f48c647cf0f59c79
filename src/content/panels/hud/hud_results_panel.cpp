// The results of a run: its takings counted up, then the offer to multiply them, and the take button.

#include "content/kit/ui/kit.h"
#include "content/models/cars/car_model.h"
#include "content/panels/hud/hud_clips.h"
#include "content/panels/hud/hud_parts.h"
#include "content/sounds/sound_paths.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_current_car_icon.h"
#include "gameplay/hud/results/hud_results.h"
#include "gameplay/hud/results/hud_set_resources_result.h"

namespace gm::hud {
namespace {

using namespace ui;

constexpr Vec2 kTile{124, 144};
constexpr Vec2 kBonus = kTile;
constexpr Vec2 kButton{276, 94};
// For the most stages a level has.
constexpr std::array<float, 5> kStageStarSizes{84, 104, 150, 104, 84};
constexpr float kStageStarLean = 8; // degrees a place from the middle
// The ruby tile's recount clip gives the word to count on by then, so that a VIP's take, 2.6 s after the press, comes
// after the count of 1.5 s.
constexpr float kRecountCueSeconds = 0.9f;

struct TileRefs {
    Ref<Node>& Object;
    Ref<Animator>& Animator;
    Ref<Label>* Text = nullptr;
    const char* Count = "0"; // until the rules count it, or for good when they do not
};

ItemElement AddTile(Node& row, Sprite icon, Role role, Vec2 size, const TileRefs& refs) {
    const ItemElement tile =
        Tile(row, std::move(icon), refs.Count, role, size).Animated(Entrance::Pop).Heard(sounds::kUiNotice);
    tile.Value.Add<CountTicks>(std::string(sounds::kUiCountTick));
    refs.Object = tile;
    refs.Animator = tile.node().GetOrAdd<Animator>();
    if (refs.Text)
        *refs.Text = tile.Value;
    return tile;
}

void BuildRubyRecount(HUD_SetResources_Result& rules, const ItemElement& ruby) {
    auto& relay = ruby.Add<HUD_SetResources_Result_RubyAction>();
    rules.Ruby_AnimatorEvent = relay;
    SwellOnTrigger(*rules.Ruby_Animator, hud_anim::kIsRecalculate, ruby.Icon, 1.2f)
        .At(kRecountCueSeconds, Bind(&relay, &HUD_SetResources_Result_RubyAction::OnChengEvent));
    Sparkle(ruby, 46).At(anchor::kTopRight, -8, -8).Moving(Idle::Twinkle);
}

void BuildTakings(Node& body, HUD_SetResources_Result& rules) {
    const Element tiles = Row(body, 10).Height(kTile.y);
    BuildRubyRecount(rules, AddTile(tiles, "resource/ruby", Role::Navigate, kTile,
                                    {rules.Ruby_Obj, rules.Ruby_Animator, &rules.Ruby_Text}));
    AddTile(tiles, "resource/alloy", Role::Navigate, kTile, {rules.Alloy_Obj, rules.Alloy_Animator, &rules.Alloy_Text});
    AddTile(tiles, "resource/chems", Role::Navigate, kTile, {rules.Chems_Obj, rules.Chems_Animator, &rules.Chems_Text});
    AddTile(tiles, "resource/electronics", Role::Navigate, kTile,
            {rules.Electronics_Obj, rules.Electronics_Animator, &rules.Electronics_Text});
    AddTile(tiles, "resource/energycell", Role::Navigate, kTile,
            {rules.Energycell_Obj, rules.Energycell_Animator, &rules.Energycell_Text});

    const Element bonuses = Row(tiles, 10).Named("bonuses");
    rules.BonusesPanel_Obj = bonuses;
    AddTile(bonuses, "key/silver", Role::Special, kBonus,
            {rules.KeySilver, rules.KeySilver_Animator, &rules.KeySilver_Text});
    AddTile(bonuses, "key/golden", Role::Special, kBonus, {rules.KeyGold, rules.KeyGold_Animator, &rules.KeyGold_Text});
    rules.RocketPart_Ico =
        AddTile(bonuses, "item/rocket", Role::Special, kBonus, {rules.RocketPart, rules.RocketPart_Animator}).Icon;
    // A level holds one gift box at most.
    AddTile(bonuses, "box/silver", Role::Special, kBonus, {rules.BoxSilver, rules.BoxSilver_Animator, nullptr, "1"});
    AddTile(bonuses, "box/golden", Role::Special, kBonus, {rules.BoxGold, rules.BoxGold_Animator, nullptr, "1"});
}

Element AddPill(Node& row, Sprite icon, Ref<Label>& text) {
    const Element pill = Row(row, 6).Height(44).FillWidth();
    pill.Add<Picture>().Box = box::Well(BoxStyle::kRound);
    Icon(pill, std::move(icon), 30);
    const Element value = Value(pill, "0", text::Dark(22));
    value.Add<CountTicks>(std::string(sounds::kUiCountTick));
    text = value;
    return pill;
}

// A pulsing glow behind a button, switched on and off by the rules.
Ref<Node> AddHighlight(Node& holder, Role role) {
    const Element glow = Box(holder, box::Glow(role, 30)).Fill({-18, -18}).Moving(Idle::Pulse).Hidden();
    glow.node().SetAsFirstSibling();
    return glow;
}

// The ×3 and ×5 labels of a multiplier button, with the shine of the rarer one.
void AddMultiplierLabels(const ButtonElement& button, Ref<Node>& x3, Ref<Node>& x5, Ref<Node>& shine) {
    const Element labels = Spot(button.Content, "spot", 86, 70);
    x3 = Value(labels, "x3", text::White(58));
    x5 = Value(labels, "x5", text::Gold(62));
    shine = Sparkle(labels, 44).At(anchor::kTopRight, 8, 6).Moving(Idle::Twinkle);
}

// The button's word above what the rubies come to once multiplied.
Ref<Label> AddMultipliedSum(const ButtonElement& button, std::string word, float wordSize) {
    const Element column = Column(button.Content, 0).Width(100);
    Text(column, std::move(word), text::White(wordSize));
    return Amount(column, "resource/ruby", "0", text::White(28)).Value;
}

// It takes no room while neither of its buttons is there, as after a loss.
void BuildOffer(Node& buttons, HUD_Results& rules) {
    const Element offer = Row(buttons, 0).Named("offer");
    rules.MultiplierReward_Animator = offer.node().GetOrAdd<Animator>();
    const Element glow = Box(offer, box::Glow(Role::Selected, 30)).Loose().Fill({-18, -18}).Moving(Idle::Pulse);
    rules.MultiplierBut_Highlight = glow.Hidden();

    const ButtonElement video =
        BlankButton(offer, Role::Selected, kButton).Named("MultiplierReward_But").ShownBy(offer);
    rules.MultiplierReward_But = video;
    Icon(video.Content, "menu/clapperboard", 60);
    AddMultiplierLabels(video, rules.MultiplierReward_X3, rules.MultiplierReward_X5, rules.MultiplierReward_X5_Shine);
    rules.MultiplierReward_Sum = AddMultipliedSum(video, "VIDEO", 24);

    const ButtonElement vip =
        BlankButton(offer, Role::Special, kButton).Named("MultiplierRewardVIP_But").ShownBy(offer);
    rules.MultiplierRewardVIP_But = vip;
    Icon(vip.Content, "menu/crown", 60);
    AddMultiplierLabels(vip, rules.MultiplierRewardVIP_X3, rules.MultiplierRewardVIP_X5,
                        rules.MultiplierRewardVIP_X5_Shine);
    rules.MultiplierRewardVIP_Sum = AddMultipliedSum(vip, "VIP", 26);
}

// Out of reach, drawn or pressed, until its animator's "is_ON".
void BuildTake(Node& buttons, HUD_Results& rules) {
    const Element take = Spot(buttons, "take", kButton.x - 60, kButton.y);
    rules.Take_Animator = take.node().GetOrAdd<Animator>();
    const Element shown = Group(take, "shown").ShownBy(take, hud_anim::kIsOn, Entrance::Pop);
    rules.TakeReward_Highlight = AddHighlight(shown, Role::Go);
    rules.TakeReward_But = TextButton(shown, "TAKE", Role::Go, {kButton.x - 60, kButton.y}).Named("TakeReward_But");
}

// One star a stage, an empty one until the stage is won; the rules show as many as the level has stages. They rise
// to the largest in the middle, the outer ones leaning out.
void BuildStageStars(Node& holder, HUD_Results& rules) {
    const Element row = Row(holder, -10).Loose().At(0, -6);
    for (int i = 0; i < std::ssize(kStageStarSizes); ++i) {
        const float size = kStageStarSizes[i];
        const Element slot = Spot(row, fmt::format("star_{}", i + 1), size, size).Turned(kStageStarLean * (2 - i));
        rules.StageStars.push_back(slot.node().GetOrAdd<Animator>());
        Icon(slot, "item/star_empty", size);
        Icon(slot, "item/star", size).ShownBy(slot, hud_anim::kIsOn, Entrance::Slam).Heard(sounds::kUiStar);
    }
}

void BuildCaptions(const DialogElement& dialog, HUD_Results& rules) {
    rules.Victory_Animator = dialog.Title.node().GetOrAdd<Animator>();
    dialog.Title.ShownBy(dialog.Title, hud_anim::kIsOn, Entrance::Slam);
    rules.Defeat_Caption = Text(*dialog.Title.node().Parent(), "DEFEAT", text::Banner(54))
                               .FillWidth(40, 40)
                               .At(0, 4)
                               .Entering(Entrance::Cut)
                               .Heard(sounds::kJingleLose);

    const Element stars = Spot(dialog, "stars", 140, 140).Astride(anchor::kTop, 0, 84);
    rules.Start_Animator = stars.node().GetOrAdd<Animator>();
    Sunburst(stars, 460).ShownBy(stars, hud_anim::kIsOn, Entrance::Fade);
    BuildStageStars(stars, rules);
    stars.node().SetAsFirstSibling();
}

// The driven car and a beaten alien either side of the window, and a few sparks.
void BuildCelebration(Node& page) {
    const Element car = Icon(page, "car/gator", 300).At(-500, -170).Entering(Entrance::FromLeft, 0.2f);
    auto& portrait = car.Add<HUD_CurrentCarIcon>();
    portrait.Icon = car;
    portrait.FittedView = models::kCarPortrait;
    Icon(page, "enemy/nipper", 250).At(505, -190).Entering(Entrance::FromRight, 0.3f);
    const Vec2 sparks[] = {{-520, 220}, {-400, 90}, {430, 240}, {540, 60}, {-560, -20}, {470, -20}};
    for (int i = 0; i < std::ssize(sparks); ++i)
        Sparkle(page, 34 + 10 * (i % 3)).At(sparks[i].x, sparks[i].y).Moving(Idle::Twinkle, 0.7f + 0.15f * i);
}

} // namespace

HUD_Results& BuildResults(Node& screen) {
    const Element root = Group(screen, "results");
    auto& rules = root.Add<HUD_Results>();
    const DialogElement dialog = Dialog(root.node().AddChild("window"), "STAGE COMPLETE!",
                                        {.Size = {680, 480}, .Header = Role::Close, .Ribbon = true, .Closable = false});
    dialog.At(0, -45);
    rules.ShowAnimator = dialog.Animator;
    BuildCelebration(dialog.Animator->node());
    BuildCaptions(dialog, rules);

    const Element goals = Row(dialog.Body, 10).FillWidth();
    AddPill(goals, "menu/planet", rules.LevelNum);
    AddPill(goals, "menu/clock", rules.TimeSpent_Text);
    AddPill(goals, "enemy/nipper", rules.AliansKilled_Text);
    auto& takings = root.Add<HUD_SetResources_Result>();
    rules.Resources = takings;
    BuildTakings(dialog.Body, takings);

    BuildOffer(dialog.Buttons, rules);
    // Shown only after a loss, in the offer's place: as wide, so that a long word keeps its size beside its icon.
    rules.Restart_But =
        TextButton(dialog.Buttons, "RETRY", Role::Navigate, kButton, "glyph/replay").Named("Restart_But");
    BuildTake(dialog.Buttons, rules);
    return rules;
}

} // namespace gm::hud

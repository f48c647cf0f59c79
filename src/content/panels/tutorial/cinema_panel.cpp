// "Panels/UI_Cinema": the cinema's reward line of ten panels and the replay list of the films, for the map to host.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_parts.h"
#include "content/panels/tutorial/tutorial_hud.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/tutorial/cinema/cinema_categories.h"
#include "gameplay/tutorial/cinema/map_ui_cinema_cinematic.h"
#include "gameplay/tutorial/cinema/map_ui_cinema_panel.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {
namespace {

using namespace ui;

constexpr Vec2 kTile{150, 220};
constexpr Vec2 kLine{1020, 250};
constexpr float kEndArrow = 48;
constexpr const char* kFilmTemplate = "Panels/UI_Cinema_Film";
constexpr Vec2 kFilm{220, 118};
// The stills are 16:9, and as tall as the button lets them be.
constexpr float kStill = (kFilm.y - 26 - 10) * 16 / 9;
constexpr Vec2 kTab{220, 60};

using Tab = Cinema_CateroriesEnum::Types;

struct TabFace {
    Tab Type;
    const char* Key;
    const char* Icon;
};

constexpr TabFace kTabs[] = {
    {Tab::cinema, "CINEMA", "menu/clapperboard"},
    {Tab::cinematics, "FILMS", "menu/planet"},
};

// Two faces in one place: the open tab is lit, the other waits for a press.
void AddTab(Node& row, Cinema_Categories& bar, const TabFace& face) {
    const Element spot = Element(row.AddChild(face.Key)).Size(kTab.x, kTab.y);
    auto& button = spot.Add<Cinema_Categories_Button>();
    button.type = face.Type;
    button.ShowAnimator = spot.node().GetOrAdd<Animator>();
    button.Unselected_Btn = TextButton(spot, face.Key, Role::Navigate, kTab, face.Icon)
                                .HiddenBy(spot, tutorial_anim::kIsOn, Entrance::Cut)
                                .Named(fmt::format("CinemaTab_{}", face.Key))
                                .Get<Button>();
    button.Selected_Btn = TextButton(spot, face.Key, Role::Selected, kTab, face.Icon)
                              .ShownBy(spot, tutorial_anim::kIsOn, Entrance::Cut)
                              .Named(fmt::format("CinemaTab_{}_open", face.Key))
                              .Get<Button>();
    bar.categoriesBtns.push_back(button);
}

Ref<Button> AddTake(const Element& tile, std::string name, Role role, Sprite icon) {
    return TextButton(tile, "TAKE", role, {120, 50}, std::move(icon))
        .Named(std::move(name))
        .At(anchor::kBottom, 0, 8)
        .ShownBy(tile, tutorial_anim::kIsActive, Entrance::Pop)
        .HiddenBy(tile, tutorial_anim::kIsCollected)
        .Get<Button>();
}

// Locked, counting down, ready with its take button, or taken with a tick.
void AddRewardPanel(Node& row, Map_UI_Cinema& cinema, int index) {
    const Element tile = hud::Spot(row, fmt::format("panel_{}", index), kTile.x, kTile.y);
    auto& panel = tile.Add<Map_UI_Cinema_Panel>();
    panel.StateAnimator = tile.node().GetOrAdd<Animator>();
    panel.StateAnimator->SetDefault(tutorial_anim::kIsLocked, 1); // until the line reaches it
    Box(tile, box::Well()).Fill();
    panel.Ico = Icon(tile, "resource/ruby", 56).At(anchor::kTop, 0, -12).Get<Picture>();
    panel.RewardCount_Text = Value(tile, "+0", text::Dark(24)).At(anchor::kCenter, 0, 4).Get<Label>();
    panel.TimeToUnloked = Value(tile, "", text::Dark(18)).At(anchor::kBottom, 0, 52).Get<Label>();
    Icon(tile, "menu/lock", 40).At(anchor::kBottom, 0, 12).ShownBy(tile, tutorial_anim::kIsLocked, Entrance::Cut);
    // A VIP player takes without a video, by a button of its own; the panel shows one of the two.
    panel.TakeReward_Btn = AddTake(tile, fmt::format("CinemaTake_{}", index), Role::Selected, "menu/clapperboard");
    panel.TakeReward_VIP_Btn = AddTake(tile, fmt::format("CinemaTakeVIP_{}", index), Role::Special, "menu/crown");
    Icon(tile, "shape/check", 44, text::Colored(0, color::kLime))
        .At(anchor::kBottom, 0, 8)
        .ShownBy(tile, tutorial_anim::kIsCollected, Entrance::Pop);
    // The link on to the next reward fills once that one is taken too.
    Box(tile, box::Flat(color::kLime, 3))
        .Size(14, 6)
        .At(anchor::kRight, 9, 0)
        .ShownBy(tile, tutorial_anim::kIsCollectedFull, Entrance::Cut);
    cinema.Panels.push_back(panel);
}

// One film of the replay list, filled in by the panel: its picture, its number and its name, and a lock until the
// story reaches it.
void BuildFilm(Node& root) {
    const Element tile = Element(root).Size(kFilm.x, kFilm.y);
    auto& entry = tile.Add<Map_UI_Cinema_Cinematic>();
    entry.stateAnimator = tile.node().GetOrAdd<Animator>();
    const ButtonElement watch =
        BlankButton(tile, Role::Navigate, {kFilm.x, kFilm.y - 26}).At(anchor::kTop).Named("watch");
    entry.ico = Icon(watch.Content, "menu/clapperboard", kStill).Get<Picture>();
    entry.watchCinematicBtn = watch.Get<Button>();
    Icon(tile, "menu/lock", 56).HiddenBy(tile, tutorial_anim::kIsUnlocked, Entrance::Fade);
    tile.PunchedBy(tile, tutorial_anim::kIsUnlocking); // the moment the story opens it
    const ItemElement badge = Badge(watch, "1", Role::Go, 34);
    badge.Astride(anchor::kTopLeft, 12, -12);
    entry.number = badge.Value.Get<Label>();
    entry.caption = Text(tile, "", text::Dark(19)).At(anchor::kBottom, 0, 0).Get<Label>();
}

// The line scrolls sideways; an arrow beside its right end, in a place of its own, says that more of it waits there.
void BuildRewardLine(Node& rewards, Map_UI_Cinema& cinema) {
    const Element row = Row(rewards, 6);
    const ScrollElement line = ScrollRow(row, kLine, 12);
    for (int i = 0; i < Progress::Cinema::kPanelCount; ++i)
        AddRewardPanel(line.Content, cinema, i);
    cinema.EndProgressPoint_ScrollBar = line.Bar.Get<ScrollBar>();
    const Element end = Element(row.node().AddChild("end")).Size(kEndArrow, kEndArrow);
    cinema.EndProgressPoint = Icon(end, "shape/arrow-right", kEndArrow, text::Colored(0, color::kYellow))
                                  .Moving(Idle::Wiggle)
                                  .Named("end_progress_point");
}

void BuildCinemaPanel(Node& root) {
    root.Add<Cinema_CateroriesEnum>();
    auto& cinema = root.Add<Map_UI_Cinema>();
    const DialogElement dialog = Dialog(root.AddChild("dialog"), "CINEMA", {.Size = {1160, 620}, .UnderTopPane = true});
    cinema.ShowAnimator = dialog.Animator;
    const Element pages = Group(dialog.Body, "pages");
    cinema.switchAnimator = pages.node().GetOrAdd<Animator>();

    const Element rewards = Column(pages, 18).HiddenBy(pages, tutorial_anim::kIsOn, Entrance::Fade);
    BuildRewardLine(rewards, cinema);
    const Element reset = Row(rewards, 10).Named("reset");
    Text(reset, "NEW SESSION IN", text::Dark(22));
    cinema.TimeToReset_Text = Value(reset, "", text::Dark(22)).Get<Label>();

    const Element shelf = Column(pages, 8).ShownBy(pages, tutorial_anim::kIsOn, Entrance::Fade);
    cinema.cinematicsParent = Grid(shelf, 3, kFilm, {16, 6}).Named("films");
    cinema.cinematicTemplate = kFilmTemplate;
    cinema.countUnlockedCinematics_Text = Value(shelf, "", text::Dark(22)).Named("unlocked").Get<Label>();

    // The tabs rise in as the window opens, and go as it closes.
    const Element tabs = Row(dialog.Buttons, 24).Named("tabs").Animated(Entrance::FromBottom);
    auto& bar = tabs.Add<Cinema_Categories>();
    bar.ShowAnimator = tabs.Get<Animator>();
    for (const TabFace& face : kTabs)
        AddTab(tabs, bar, face);
    cinema.cinemaCategories = bar;
}

} // namespace

void RegisterCinemaPanel() {
    Templates::Register("Panels/UI_Cinema", BuildCinemaPanel);
    Templates::Register(kFilmTemplate, BuildFilm);
}

} // namespace gm

/*
 * Builds sample screens from the interface kit and saves a picture of each. Every Build function
 * fills a root node from fixed words and numbers, with the Add functions supplying the larger
 * parts, so no game state is needed. Show carries a builder through its whole course: it makes a
 * template, instantiates it, runs the session on, takes the shot, logs text problems and destroys
 * the result before the next one. The exhibits at the end pick the builders and the window sizes.
 */
#include "content/kit/ui/kit.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "lab/gallery/exhibit.h"

// The interface kit, and mock screens made of it. Their words are samples, so they are not translated.
namespace gm::lab {
namespace {

using namespace ui;

// The kit takes keys, and the empty key is always there.
template <class Made>
Made Worded(Made made, const char* words) {
    // The element is made with an empty key and gets its words here, directly on the caption's
    // label. Handing it back with its own type lets calls be nested in Badge or chained, as with
    // Height on a button.
    made.Caption.template Get<Label>().SetText(words);
    return made;
}

void AddTopPane(Node& screen) {
    const Element pane = TopPane(screen);
    IconButton(pane, "shape/arrow-left", Role::Navigate, {62, 54});
    const std::pair<const char*, const char*> counters[] = {
        {"item/star", "27"},           {"resource/alloy", "1 240"},    {"resource/chems", "385"},
        {"resource/energycell", "96"}, {"resource/electronics", "54"}, {"key/silver", "5"},
        {"key/golden", "2"},           {"resource/ruby", "2 450"}};
    // The width is estimated from the length of the text, at 11 for each character, spaces
    // included: "27" gives 84 + 22 = 106 and "1 240" gives 139. Since strlen counts bytes, the
    // values should stay plain ASCII.
    for (const auto& [icon, value] : counters)
        Counter(pane, icon, value, 84 + 11 * std::strlen(value)).Grow();
    IconButton(pane, "shape/plus", Role::Go, {44, 46});
}

// Both level and gain are shares of the full bar, and their sum should not pass 1. The gain's text
// is the same sample in every row, whatever the gain; a gain of 0 leaves it out.
void AddStat(Node& parent, const char* icon, Role role, const char* name, const char* value, float level, float gain) {
    const Element stat = Group(parent).Height(48);
    const Element holder = Box(stat, box::Button(role, 13)).Size(44, 46).At(anchor::kLeft);
    Icon(holder, icon, 24).At(0, 2);
    const Element words = Row(stat, 6).FillWidth(53, 0).At(anchor::kTop);
    // The name takes up the spare width, which pushes the value and the gain to the right end.
    Value(words, name, text::Dark(19), anchor::kLeft).Grow();
    Value(words, value, text::Dark(20));
    if (gain > 0)
        Value(words, "+18", text::Dark(18, color::kGainOnCream));
    const BarElement bar = Bar(stat, {188, 21}, Role::Selected, level).At(anchor::kBottomRight, 0, 3).WithPreview();
    // The layer behind is filled to level plus gain, so that the gain sticks out past the front
    // bar: for HEALTH the front stops at 0.58 and the back at 0.70.
    bar.Behind.Get<Picture>().SetFillAmount(level + gain);
}

void AddCarCard(Node& screen) {
    const Element plate = Plate(screen, {268, 92}).At(anchor::kTopLeft, kMargin, -84);
    Value(plate, "GATOR", text::Gold(44)).At(anchor::kTopLeft, 16, -13);
    Value(plate, "TIER 4", text::Colored(19, color::kIce)).At(anchor::kTopRight, -16, -25);
    const Element pips = Row(plate, 2).At(anchor::kBottom, 0, 14);
    // Four of the eight pips are lit, to agree with the "TIER 4" above.
    for (int i = 0; i < 8; ++i)
        Pip(pips, i < 4);

    // The plate above starts 84 below the top and is 92 high, so it ends at 176; starting here at
    // 186 leaves a gap of 10.
    const Element stats =
        Column(Panel(screen, {268, 318}).At(anchor::kTopLeft, kMargin, -186), 9).Fill({14, 14, 14, 24});
    AddStat(stats, "glyph/heart", Role::Close, "HEALTH", "1000", 0.58f, 0.12f);
    AddStat(stats, "shape/fangs", Role::Selected, "BITE", "120", 0.66f, 0.1f);
    AddStat(stats, "glyph/speedometer", Role::Navigate, "SPEED", "64", 0.48f, 0);
    AddStat(stats, "shape/bolt", Role::Navigate, "TURBO", "45", 0.4f, 0.1f);
    AddStat(stats, "glyph/steering", Role::Navigate, "HANDLING", "52", 0.55f, 0);
}

void AddEquipment(Node& screen) {
    // Six tiles in two columns make three rows, which take 198 of the plate's 232 in width and 336
    // of its 420 in height. The rest is for the gaps, the margins and the title.
    constexpr Vec2 kSlot{99, 112};
    const Element plate = Plate(screen, {232, 420}).At(anchor::kTopRight, -kMargin, -84);
    Value(plate, "EQUIPMENT").At(anchor::kTop, 0, -16);
    const Element slots = Grid(plate, 2, kSlot).At(anchor::kBottom, 0, 17);
    Badge(Tile(slots, "gun/1", "TURRET", Role::Navigate, kSlot), "3", Role::Selected, 28);
    Badge(Tile(slots, "ram/1", "RAM", Role::Special, kSlot), "2", Role::Selected, 28);
    Badge(Tile(slots, "drone/1", "DRONE", Role::Navigate, kSlot), "1", Role::Selected, 28);
    Badge(Tile(slots, "bomb/1", "BOMB", Role::Go, kSlot), "2", Role::Selected, 28);
    Worded(EmptyTile(slots, "shape/plus", "", kSlot, true), "GADGET");
    Worded(EmptyTile(slots, "glyph/lock", "", kSlot), "TIER 6");
}

void BuildGarage(Node& root) {
    const Element screen = Screen(root);
    Backdrop(screen, Color::Hex(0x9AA0D8), Color::Hex(0x4A4690));
    AddTopPane(screen);
    AddCarCard(screen);
    AddEquipment(screen);
    // The pair of arrows is centred 19 to the right of the middle. The card on the left is 268
    // wide and the plate on the right 232, so the space between them is centred 18 to the right.
    IconButton(screen, "shape/left", Role::Navigate, {54, 72}).At(-313, 24);
    IconButton(screen, "shape/right", Role::Navigate, {54, 72}).At(351, 24);

    const Element tabs = Row(screen).At(anchor::kBottomLeft, kMargin, kMargin);
    Worded(Tab(tabs, "", "car/megalodon"), "CARS");
    // One tab starts switched on, to show the selected look beside the others.
    Worded(Tab(tabs, "", "menu/wrench"), "TUNING").Get<Animator>().SetDefault("is_ON", true);
    Worded(Tab(tabs, "", "gun/1"), "EQUIP");
    Badge(Worded(Tab(tabs, "", "box/silver"), "GIFTS"), "2");
    Worded(Tab(tabs, "", "menu/planet"), "MAP");

    const Element buy = Row(Plate(screen, {550, 102}).At(anchor::kBottomRight, -kMargin, kMargin)).At(0, 1);
    Price(buy, "resource/alloy", "320");
    Price(buy, "resource/chems", "120");
    Price(buy, "resource/energycell", "40");
    Worded(TextButton(buy, "", Role::Go, {254, 84}, "glyph/arrow-up-bold"), "UPGRADE");
}

void BuildBriefing(Node& root) {
    const Element screen = Screen(root);
    Backdrop(screen);
    AddTopPane(screen);
    Logo(screen).At(-170, 0).Scaled(2.4f);
    const Element menu = Column(screen, 10).At(anchor::kBottomLeft, kMargin, kMargin);
    Worded(MenuButton(menu, "", "menu/wrench", Role::Idle, {100, 86}), "GARAGE");
    Badge(Worded(MenuButton(menu, "", "box/silver", Role::Idle, {100, 86}), "DAILY"));
    Badge(Worded(MenuButton(menu, "", "menu/trophy", Role::Idle, {100, 86}), "WÖCHENTLICH"), "2");

    const WindowElement window =
        Window(screen, "", {.Size = {386, 622}, .Subtitle = true}).At(anchor::kBottomRight, -kMargin, kMargin);
    // The window's title and subtitle are labels of their own, which Worded does not reach, as it
    // writes only to a Caption.
    window.Title.Get<Label>().SetText("LEVEL 5");
    window.Subtitle.Get<Label>().SetText("DUSTY JUNCTION");
    const Element stars = Row(window.Body, 6);
    for (const float size : {60, 70, 60})
        Icon(stars, "item/star", size);
    Value(window.Body, "STAGE 2 OF 3", text::Dark(20));
    Worded(InfoRow(window.Body, "enemy/nipper", "", "12"), "Eat aliens");
    // This row has no value at its end, and its longer text carries colour, bold and size tags, to
    // try mixed sizes in one label.
    Worded(InfoRow(window.Body, "enemy/spitter", ""),
           "Zerstöre <color=#FFE400><b><size=50>3</size></b></color> Kokons der Aliens im Tal");
    Worded(InfoRow(window.Body, "car/bus", "", "2:00"), "Reach heliport");
    const Element rewards = Row(window.Body, 6).FillWidth();
    Value(rewards, "REWARD", text::Dark(19), anchor::kLeft).Grow();
    Chip(rewards, "resource/ruby", "150");
    Chip(rewards, "resource/alloy", "80");
    Chip(rewards, "key/silver", "1");
    Worded(window.AddButton("", Role::Go, "glyph/play"), "PLAY");
}

void BuildResults(Node& root) {
    Backdrop(Screen(root), Color::Hex(0x8FCB60), Color::Hex(0x3A78C0));
    Node& page = root.AddChild("results");
    const DialogElement dialog =
        Dialog(page, "", {.Size = {600, 474}, .Header = Role::Close, .Ribbon = true, .Closable = false});
    dialog.At(0, -53);
    dialog.Animator->SetDefault("is_ON", true);
    dialog.Title.Get<Label>().SetText("STAGE COMPLETE!");
    // Made after the dialog's own parts, so it has to be moved to the front of the sibling order
    // to lie behind them.
    Sunburst(dialog, 900).Astride(anchor::kTop, 0, 60).node().SetAsFirstSibling();
    // The middle star is built last so that it lies over the outer two, but the delays run from
    // left to right: 0.25 seconds for place -1, 0.40 for 0 and 0.55 for 1. The outer stars tilt
    // opposite ways, by 14 degrees, and the middle one stands straight.
    for (const int place : {-1, 1, 0}) {
        Icon(dialog, "item/star", place == 0 ? 180 : 124)
            .Astride(anchor::kTop, place * 150, place == 0 ? 74 : 46)
            .Turned(place * -14)
            .ShownBy(page, "is_ON", Entrance::Slam, 0.4f + 0.15f * place);
        Sparkle(dialog, 40).Astride(anchor::kTop, place * 86 + (place == 0 ? 210 : 0), place == 0 ? 104 : 134);
    }

    const Element goals = Row(dialog.Body).FillWidth();
    for (const char* goal : {"Aliens 12/12", "Cocoons 3/3", "Time 1:42"}) {
        const Element pill = Row(goals, 6).Height(42).FillWidth();
        pill.Add<Picture>().Box = box::Well(BoxStyle::kRound);
        Icon(pill, "glyph/check-circle", 26, text::Dark(0, ColorsOf(Role::Go).Bottom));
        Value(pill, goal, text::Dark(20));
    }
    const Element tiles = Row(dialog.Body, 13, anchor::kCenter, {0, 8, 0, 10});
    // Each tile adds 0.08 before it uses the delay, so the three pop in at 0.33, 0.41 and 0.49,
    // and the golden key follows at 0.57.
    float delay = 0.25f;
    for (const char* icon : {"resource/ruby", "resource/alloy", "resource/chems"})
        Tile(tiles, icon, "+336").ShownBy(page, "is_ON", Entrance::Pop, delay += 0.08f);
    Tile(tiles, "key/golden", "+1", Role::Special).ShownBy(page, "is_ON", Entrance::Pop, delay + 0.08f);

    const ButtonElement video = BlankButton(dialog.Buttons, Role::Selected, {324, 94});
    Icon(video.Content, "menu/clapperboard", 66);
    Value(video.Content, "x3", text::White(62));
    const Element offer = Column(video.Content, 2);
    Value(offer, "VIDEO");
    // Three times the 336 on the ruby tile, to agree with the "x3" on this button.
    Amount(offer, "resource/ruby", "1008", text::White(24));
    Worded(dialog.AddButton("", Role::Go), "TAKE").Height(94);
}

void AddButtonSamples(Node& column) {
    const Element roles = Row(column, 10);
    // The names pair with the values of Role by position, through the cast in the loop below. A
    // role inserted among the first seven would shift the samples after it, so the names must be
    // kept in step with the enum.
    const char* names[] = {"PLAY", "SHOP", "VIDEO", "QUIT", "VIP", "WEITERSPIELEN", "LOCKED"};
    for (int i = 0; i < 7; ++i)
        Worded(TextButton(roles, "", static_cast<Role>(i), {168, 72}), names[i]);

    const Element round = Row(column, 16);
    Pedal(round, "shape/arrow-left", Role::Navigate, 120);
    Pedal(round, "shape/arrow-right", Role::Navigate, 120);
    Badge(Pedal(round, "bomb/1", Role::Close, 106), "3", Role::Navigate, 40).Astride(anchor::kTopRight, -14, -10);
    // The pedal is made inside the ring and is 128 across to the ring's 156, which leaves 14 all
    // round.
    Pedal(Ring(round, 156, 10, color::kIce, 0.62f), "item/turbo", Role::Selected, 128);
    IconButton(round, "glyph/pause", Role::Navigate);
    Stick(round, 150).Size(160, 160);
    Worded(Shout(round, ""), "DOUBLE KILL");
}

void BuildSheet(Node& root) {
    Backdrop(Screen(root));
    const Element column = Column(root, 14);
    AddButtonSamples(column);

    const Element shapes = Row(column, 22);
    // The shapes are found by their prefix among the sprite names, so a new one turns up on the
    // sheet without a change here.
    for (const std::string& name : Sprites::Names()) {
        if (name.starts_with("shape/"))
            Icon(shapes, name, 40);
    }
    const Element lower = Row(column, 20);
    const Element form = Column(Panel(lower, {400, 330}), 12).Fill(24);
    SliderBar(form, 320).Get<Slider>().SetValue(0.7f);
    const Element switches = Row(form, 14);
    Switch(switches).Get<Toggle>().SetOn(true);
    Switch(switches);
    Worded(Tag(switches, ""), "NEW");
    Bar(form, {320, 34}, Role::Go, 0.74f).WithTrail();
    Bar(form, {320, 24}, Role::Navigate, 0.55f).WithNotches(4);
    Paragraph(form, "", 340, text::Dark(20))
        .Get<Label>()
        .SetText("¿Größere Zähne? Añade <color=yellow>30</color> rubíes: a long line wraps by itself.");

    const ScrollElement list = ScrollColumn(Panel(lower, {400, 330}), {380, 304}).At(0, 4);
    for (const char* car : {"car/gator", "car/bus", "car/weevil", "car/bigfoot", "car/stacker", "car/railhog"})
        Worded(InfoRow(list.Content, car, "", "12"), car);

    const Element texts = Column(lower, 10).Width(400);
    const Element tabs = Row(texts);
    Worded(Tab(tabs, "", {}, {170, 56}), "REWARDS").Get<Animator>().SetDefault("is_ON", true);
    Worded(Tab(tabs, "", {}, {170, 56}), "REPLAY");
    Value(texts, "TOW AWAY", text::Gold(54));
    for (const float size : {36, 26, 20, 15})
        Value(texts, "Hungry toy monsters", text::White(size));
}

void BuildWorldSamples(Node& root) {
    // These samples stand in the scene instead of on a flat screen, so this builder brings a
    // camera of its own, 6 units in front of them.
    root.AddChild("camera", Vec3{0, 0, -6}).Add<Camera>();
    const Element bar = WorldScreen(root.AddChild("bar", Vec3{-3, 1.5f, 0}), {72, 16}, 2);
    Bar(bar, {72, 16}, Role::Close, 0.6f).WithTrail();
    Ring(WorldScreen(root.AddChild("ring", Vec3{-3, -1, 0}), {100, 100}, 2.5f), 100, 10, color::kLime, 0.7f);
    const Element sign = WorldScreen(root.AddChild("sign", Vec3{2, 0, 0}), {300, 200}, 5, false);
    // Turned away from the camera, to show text and a chip at a slant.
    sign.node().SetLocalEuler({0, 35, 0});
    Value(sign, "GATOR", text::Gold(70)).At(0, 70);
    Chip(sign, "car/gator", "+1", {120, 120}).At(0, -50);
}

template <void (*Build)(Node&)>
void Show(Studio& studio, std::string_view name) {
    // The template is a temporary, while the node made from it lives on until it is destroyed
    // below.
    Node& root = Template("sample", Build).Instantiate();
    // Long enough for the staggered entrances to start and settle: the last one in BuildResults
    // begins after 0.57 seconds.
    studio.RunSeconds(1.2f);
    studio.Shot(fmt::format("interface/{}", name));
    for (const std::string& problem : FindTextProblems())
        Log::Error("{}", problem);
    // Destroyed at once, or this screen would still be there in the next picture.
    root.DestroyNow();
}

void ShowKit(Studio& studio) {
    Show<BuildSheet>(studio, "kit");
    Show<BuildGarage>(studio, "mock_garage");
    Show<BuildBriefing>(studio, "mock_briefing");
    Show<BuildResults>(studio, "mock_results");
    Show<BuildWorldSamples>(studio, "in_the_world");
    // Instantiated directly, because Show would let the entrance run out before its shot. The
    // strip starts at once and takes its nine shots from frame 0 to frame 40. This screen is not
    // destroyed, so it has to come last.
    Template("sample", BuildResults).Instantiate();
    studio.Strip("interface/entrance", 9, 5);
}

const Registered<Exhibit> kKit("interface/kit", {ShowKit});
// The same mock garage at 4:3, and below at 21:9, shows how the anchored parts move together or
// apart with the window's width.
const Registered<Exhibit> kNarrow("interface/narrow",
                                  {[](Studio& studio) { Show<BuildGarage>(studio, "narrow"); }, 1024, 768});
const Registered<Exhibit> kWide("interface/wide",
                                {[](Studio& studio) { Show<BuildGarage>(studio, "wide"); }, 1680, 720});

} // namespace
} // namespace gm::lab

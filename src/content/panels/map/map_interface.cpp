// The map's interface: the top pane, the side bar, the places, the briefing, the settings and the small dialogs.

#include "content/effects/effects.h"
#include "content/kit/ui/kit.h"
#include "content/models/items/items.h"
#include "content/panels/map/map_panels.h"
#include "content/panels/shop/vip_look.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/picture.h"
#include "gameplay/game/widgets/item_button.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/panels/map_ui_contet_unlocked.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/map/rocket/map_rocket.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/map_ui_cinema.h"

namespace gm::map_panels {
namespace {

using namespace ui;
using Types = Map_CateroriesEnum::Types;

// Builds the map's interface in code: BuildMapInterface puts Map_UI on the root, then a helper for
// each panel lays out its widgets, adds the component that holds the panel's rules and hands both
// on by reference. The helpers set up layout and wiring, while what is seen later follows flags
// such as kIsOn, to which elements are bound with ShownBy and HiddenBy. Map_UI is the shared
// state, and the order of calls matters, because some helpers use ui.Cinema, ui.Settings or the
// Map_UI_MarkersController that earlier steps put in place. RegisterMapTemplates stands apart and
// makes the confetti and the rocket parts available by name.
constexpr Vec2 kSideButton{104, 84};
constexpr Vec2 kCreditsSize{380, 560};

// The team: names are shown as they stand, in every language.
struct CreditsSection {
    // The heading is drawn with Text and the names with Value, which is how the names stay the
    // same in every language.
    const char* Heading;
    // Room for three names; a shorter section is padded with nullptr, and BuildCredits skips those
    // entries. A fourth name needs a larger array.
    const char* Names[3];
};

constexpr CreditsSection kCreditsSections[] = {
    {"DESIGN", {"Mara Quillfeather", "Tobias Renwick", nullptr}},
    {"CODE", {"Ines Varga", "Dmitri Holloway", "Priya Castellan"}},
    {"ART", {"Lena Okonkwo-Brandt", "Jonas Veltri", nullptr}},
    {"SOUND", {"Rafael Ortega Lind", nullptr, nullptr}},
    {"MUSIC", {"Sunniva Dahlgren", nullptr, nullptr}},
};

// Key does three jobs: it is the caption, the name of the button's node and the stem of the names
// of its two faces, so "GARAGE" also gives "GARAGE_open" and "GARAGE_close".
struct Category {
    Types Type;
    const char* Key;
    const char* Icon;
};

// The order is the order on the side bar. BuildSideBar takes entry 0, puts the shop after it and
// then adds entries 1 to 3, so a new or moved entry also means a look at the indices there.
constexpr Category kCategories[] = {
    {Types::garage, "GARAGE", "menu/wrench"},
    {Types::daily_bonus, "DAILY", "box/golden"},
    {Types::missions, "WEEKLY", "menu/trophy"},
    {Types::locations, "PLACES", "menu/planet"},
};

// Two faces in one place: the closed one opens the category, the open one closes it.
void AddCategoryButton(Node& column, Map_UI_Categories& bar, const Category& category) {
    // The spot has the size of one button, and both faces are built inside it at that same size,
    // so swapping them doesn't shift the rest of the column.
    const Element spot = Element(column.AddChild(category.Key)).Size(kSideButton.x, kSideButton.y);
    auto& button = spot.Add<Map_UI_Categories_Button>();
    button.Type = category.Type;
    // One animator on the spot serves both faces. They read the same kIsOn in opposite senses, so
    // exactly one of them is meant to be seen, and Entrance::Cut swaps them without a transition.
    button.ShowAnimator = spot.node().GetOrAdd<Animator>();
    button.Unselected_Btn = MenuButton(spot, category.Key, category.Icon, Role::Idle, kSideButton)
                                .HiddenBy(spot, map_anim::kIsOn, Entrance::Cut)
                                .Named(std::string(category.Key) + "_open");
    button.Selected_Btn = MenuButton(spot, category.Key, category.Icon, Role::Selected, kSideButton)
                              .ShownBy(spot, map_anim::kIsOn, Entrance::Cut)
                              .Named(std::string(category.Key) + "_close");
    // The mark belongs to the spot and not to a face, so it stays in place when the faces swap. It
    // starts hidden and is handed to the markers controller in WireCategoryMarkers.
    button.Marker = Badge(spot, "!").Astride(anchor::kTopRight, -8, -8).Hidden();
    bar.Buts.push_back(button);
}

// The category buttons carry their own marks; the garage's also has the gift box that can be opened, in the same spot.
void WireCategoryMarkers(const Map_UI_Categories& bar, Map_UI_MarkersController& markers) {
    // Reads the finished bar.Buts, so it has to run after the last AddCategoryButton; a category
    // added later would keep its mark but the controller would not know of it.
    for (const Ref<Map_UI_Categories_Button>& button : bar.Buts) {
        switch (button->Type) {
        case Types::locations: markers.markerBtnLocationGO = button->Marker; break;
        case Types::daily_bonus: markers.markerBtnDailyBonusGO = button->Marker; break;
        case Types::missions: markers.markerBtnWeeklyMissionGO = button->Marker; break;
        case Types::garage: {
            markers.markerBtnGarageGO = button->Marker;
            // The box sits on the same corner as the garage's "!" mark and starts hidden too. The
            // controller gets both the node, to show or hide it, and its Picture.
            const Element box = Icon(button->node(), "box/golden", 44).Astride(anchor::kTopRight, -10, -10).Hidden();
            markers.markerGiftBoxGO = box;
            markers.imgGiftBox = box.Get<Picture>();
            break;
        }
        default: break;
        }
    }
}

// Needs the top pane, since SHOP calls its ShopPress, and a filled ui.Cinema, since CINEMA calls
// ShowRewardLine on it. That is why BuildMapInterface runs HostMapWindows and BuildTopPane first.
void BuildSideBar(Node& screen, Map_UI& ui, UI_TopPane& pane) {
    const Element column = Column(screen, 8).Named("categories").At(anchor::kBottomLeft, kMargin, kMargin);
    column.Animated(Entrance::FromLeft);
    auto& bar = column.Add<Map_UI_Categories>();
    bar.ShowAnimator = column.Get<Animator>();
    AddCategoryButton(column, bar, kCategories[0]);
    const ButtonElement shop =
        MenuButton(column, "SHOP", "menu/shop", Role::Idle, kSideButton).Calling(pane, &UI_TopPane::ShopPress);
    // The shop shows a VIP player the crown of the status that it sold.
    AddVipLook(shop.Icon, "menu/crown");
    // Entry 0, the garage, is already above the shop. The column therefore reads garage, shop,
    // daily bonus, missions, places and cinema from first to last.
    for (int i = 1; i < 4; ++i)
        AddCategoryButton(column, bar, kCategories[i]);
    // The cinema is no category: it has one face, no entry in bar.Buts and no mark from
    // WireCategoryMarkers. It goes by the shared name kCinemaSideButton so that other code can
    // find it.
    MenuButton(column, "CINEMA", "menu/clapperboard", Role::Idle, kSideButton)
        .Named(kCinemaSideButton)
        .Calling(*ui.Cinema, &Map_UI_Cinema::ShowRewardLine);
    ui.Categories = bar;
    WireCategoryMarkers(bar, *ui.node().Get<Map_UI_MarkersController>());
}

// Ids above 0 are level packs, while 0 is the cinema and -1 the rocket. These two must agree with
// kCinemaID and kRocketID of Map_UI_Locations, or BuildPlaces would not make their marks.
struct Place {
    int Id;
    const char* Key;
    const char* Icon;
    bool ComingSoon;
};

constexpr Place kPlaces[] = {
    {1, "SUNNY VALLEY", "menu/planet", false}, {2, "ALIEN BADLANDS", "enemy/nipper", false},
    {0, "CINEMA", "menu/clapperboard", false}, {-1, "ROCKET", "rocket_part/5", false},
    {3, "COMING SOON", "menu/lock", true},
};

// A pack's place: the stars won there out of all it has, and a shade while its first level is shut.
void AddPackStars(const ButtonElement& button, Map_UI_Locations_Button& rules) {
    // The pill hangs on the lower edge of the button's face and holds the star, the stars won, a
    // slash and the total. Both numbers start at "0" and are left to the button's rules to fill.
    const Element pill = Box(button.Face, box::Socket(BoxStyle::kRound)).Size(112, 30).Astride(anchor::kBottom, 0, -2);
    const Element line = Row(pill, 2);
    Icon(line, "item/star", 26);
    rules.TxtCurrentLocationStars = Value(line, "0", text::White(18)).Get<Label>();
    Value(line, "/", text::Colored(18, color::kMuted));
    rules.TxtMaxLocationStars = Value(line, "0", text::White(18)).Get<Label>();
}

void BuildPlaces(Node& screen, Map_UI& ui) {
    // The plate is sized for five places: five buttons of 140 and four gaps of 8 make 732 of its
    // 760. A sixth place would need 880, so the plate must grow with the list.
    const Element strip = Plate(screen, {760, 118}).Named("locations").At(anchor::kBottom, 60, kMargin);
    strip.Animated(Entrance::FromBottom);
    auto& places = strip.Add<Map_UI_Locations>();
    Map_UI_MarkersController& markers = *ui.node().Get<Map_UI_MarkersController>();
    places.ShowAnimator = strip.Get<Animator>();
    const Element row = Row(strip, 8);
    for (const Place& place : kPlaces) {
        const ButtonElement button = MenuButton(row, place.Key, place.Icon, Role::Navigate, {140, 96});
        auto& rules = button.node().Add<Map_UI_Locations_Button>();
        rules.LocationID = place.Id;
        rules.ComingSoon = place.ComingSoon;
        rules.Press_Btn = button;
        rules.FocusAnimator = button.node().GetOrAdd<Animator>();
        // Shaded while a pack's first level is locked; a place that is no pack is always open.
        Box(button.Face, box::Flat(Color::Hex(0x231742, 0.45f), 18))
            .Fill(-3)
            .HiddenBy(button, map_anim::kIsUnlocked, Entrance::Cut);
        // This covers the cinema (0), the rocket (-1) and the place that is coming soon (3). Packs
        // 1 and 2 keep the flag unset, so they start shaded until it is set for them.
        if (place.Id <= 0 || place.ComingSoon)
            rules.FocusAnimator->SetDefault(map_anim::kIsUnlocked, 1);
        // A clear fill with a yellow border leaves the picture visible and draws just a frame
        // around the place whose kIsOn is set.
        BoxStyle frame = box::Flat(Color::Clear, 18);
        frame.Border = color::kYellow;
        frame.BorderWidth = 4;
        Box(button.Face, frame).Fill(-3).ShownBy(button, map_anim::kIsOn, Entrance::Cut);
        rules.Lock_Obj = Icon(button.Face, "glyph/lock", 30, text::Gold(0)).At(anchor::kTopRight, -6, -6);
        // Star labels are made for packs 1 and 2 alone. In the other places
        // TxtCurrentLocationStars and TxtMaxLocationStars stay unset, so code that fills them must
        // allow for that.
        if (place.Id > 0 && !place.ComingSoon)
            AddPackStars(button, rules);
        places.LocsButs.push_back(rules);
        // The cinema and the rocket have their marks on their places in this strip; the four
        // categories have theirs on the side bar.
        if (place.Id == Map_UI_Locations::kCinemaID)
            markers.markerCinemaGO = Badge(button, "!").Astride(anchor::kTopRight, -8, -8).Hidden();
        else if (place.Id == Map_UI_Locations::kRocketID)
            markers.markerRocketGO = Badge(button, "!").Astride(anchor::kTopRight, -8, -8).Hidden();
    }
    ui.Locations = places;
}

void BuildExit(Node& root, Map_UI& ui) {
    // With Closable off, the dialog is left through its two answers, and both are handed to
    // Map_UI_PanelExit. The component sits on the root and reaches the dialog through its
    // animator.
    const DialogElement dialog = Dialog(root, "QUIT?", {.Size = {560, 330}, .Header = Role::Close, .Closable = false});
    dialog.AddMessage("Leave the planet for now?");
    auto& rules = root.Add<Map_UI_PanelExit>();
    rules.PanelExit_Animator = dialog.Animator;
    rules.ExitNo_But = dialog.AddButton("NO", Role::Navigate).Named("ExitNo_But");
    rules.ExitYes_But = dialog.AddButton("YES", Role::Close).Named("ExitYes_But");
    ui.PanelExit = rules;
}

// Black bars above and below, and the skip button, while a map cinematic plays.
void BuildLetterbox(Node& screen, Map_UI& ui) {
    Node& lines = screen.AddChild("cinematic_lines");
    Element(lines).Fill();
    auto& animator = lines.GetOrAdd<Animator>();
    // Both bars and the skip button follow the one kIsOn flag of the lines node, so they come and
    // go together. Each bar is 86 high and slides in from the edge that it stands on.
    for (const Vec2 edge : {anchor::kTop, anchor::kBottom}) {
        Box(lines, box::Flat(color::kInk))
            .Height(86)
            .FillWidth()
            .At(edge)
            .ShownBy(lines, map_anim::kIsOn, edge == anchor::kTop ? Entrance::FromTop : Entrance::FromBottom);
    }
    ui.CinematicSkip_But = TextButton(lines, "SKIP FILM", Role::Idle, kFilmSkip, "glyph/fast-forward")
                               .At(anchor::kBottomRight, -kMargin, 12)
                               .ShownBy(lines, map_anim::kIsOn, Entrance::Pop)
                               .Named("CinematicSkip_But");
    ui.CinematicLines = lines;
    ui.CinematicUI_Animator = animator;
    // The whole node starts switched off. Whoever plays a cinematic has to turn on CinematicLines
    // as well as set the flag on CinematicUI_Animator.
    lines.SetActive(false);
}

void BuildCentring(Node& screen, Map_UI& ui) {
    const ButtonElement button = RoundButton(screen, "car/gator", Role::Navigate, 84).Named("centring");
    // Stands clear of the side bar: the column begins at kMargin and its buttons are 104 wide, so
    // adding 20 puts this button at kMargin + 124. It follows kSideButton if that width changes.
    button.At(anchor::kBottomLeft, kMargin + kSideButton.x + 20, kMargin);
    button.Animated(Entrance::Pop);
    auto& rules = button.node().Add<Map_UI_CentringOnMap>();
    rules.ShowAnimator = button.node().Get<Animator>();
    rules.Ico = button.Icon.Get<Picture>();
    rules.CentringButton = button;
    ui.CentringOnMap = button;
}

void BuildCredits(Node& root, Map_UI& ui) {
    const Element page = Page(root, order::kWindow);
    // The names roll where the briefing stands, on a shade; the stage of cars turns where the planet was.
    const Element shade = Box(page, box::Flat(Color::Hex(0x231742, 0.6f), 36))
                              .Size(kCreditsSize.x + 40, kCreditsSize.y + 40)
                              .At(anchor::kRight, -kMargin, -30);
    // The component goes on Map_UI's own node and not on the credits root. The root is what it
    // gets as CanvasPart_Obj, so it can go on working while that canvas is switched off.
    auto& rules = ui.node().Add<Map_UI_Credits>();
    rules.CanvasPart_Obj = root;
    const ScrollElement list = ScrollColumn(shade, kCreditsSize, 18);
    rules.ScrollR = list;
    const Element logo = Element(list.Content.node().AddChild("logo_holder")).Size(340, 290);
    Logo(logo).Scaled(1.6f);
    Text(list.Content, "A GAME OF HUNGRY CARS", text::Gold(36)).Width(kCreditsSize.x - 20);
    for (const CreditsSection& section : kCreditsSections) {
        Text(list.Content, section.Heading, text::Gold(36)).Width(kCreditsSize.x - 20);
        for (const char* name : section.Names) {
            if (name)
                Value(list.Content, name, text::White(26)).Width(kCreditsSize.x - 20);
        }
    }
    Text(list.Content, "THANK YOU FOR PLAYING", text::Gold(36)).Width(kCreditsSize.x - 20);
    // The page's flag is on by default, so the page doesn't wait for someone to set it once its
    // canvas is active.
    page.node().Get<Animator>()->SetDefault(map_anim::kIsOn, true);
    ui.Credits = rules;
}

// Fills the two references that the caller passes, which are fields of UI_FollowUs, so a new link
// needs its own pair of fields there. The column holds both faces of the ItemButton, the inactive
// one with a tick in place of the link's icon, and the reward starts at "0".
void AddFollowButton(Node& row, const char* key, const char* icon, Ref<ItemButton>& button, Ref<Label>& reward) {
    const Element spot = Column(row, 6).Named(key);
    auto& rules = spot.Add<ItemButton>();
    rules.btnStateActive = TextButton(spot, key, Role::Navigate, {200, 70}, icon);
    rules.btnStateInActive = TextButton(spot, key, Role::Disabled, {200, 70}, "shape/check");
    reward = Amount(spot, "resource/ruby", "0", text::Dark(24)).Value;
    button = rules;
}

void BuildFollowUs(Node& root, Map_UI_Settings& settings) {
    const DialogElement dialog = Dialog(root, "FOLLOW US", {.Size = {720, 380}});
    auto& rules = root.Add<UI_FollowUs>();
    rules.animatorPanel = dialog.Animator;
    rules.btnClosePanel = dialog.Close;
    const Element row = Row(dialog.Body, 18);
    AddFollowButton(row, "YOUTUBE", "glyph/play", rules.itmBtn_YouTube, rules.txtReward_ForSubscribeYouTube);
    AddFollowButton(row, "FACEBOOK", "glyph/heart", rules.itmBtn_FaceBook, rules.txtReward_ForSubscribeFaceBook);
    AddFollowButton(row, "INSTAGRAM", "glyph/star", rules.itmBtn_Instagram, rules.txtReward_ForSubscribeInstagram);
    settings.followUs = rules;
}

// A card that pops up with the part's picture, and goes again.
void BuildRocketPartPresentation(Node& screen, Map_UI& ui) {
    const Element holder = Group(screen, "rocket_part");
    auto& rules = holder.Add<Map_UI_RocketPart_Presentation>();
    const Element card = Box(holder, box::Panel()).Size(320, 270).Blocking().At(0, 40);
    Box(card, box::Glow(Role::Special, 20)).Size(220, 170).At(0, -26);
    // The animator sits on the holder, not on the card, because the card itself is switched off
    // while hidden. The holder stays active, so the trigger can still be received.
    auto& animator = holder.node().GetOrAdd<Animator>();
    animator.AddState("hidden").Hide(card);
    // The card grows from 0.2 to 1.08 at 0.25, settles at full size at 0.35 and stays until 2.4,
    // when the state ends and leads back to "hidden". The trigger leads out of "hidden" alone, so
    // it doesn't restart a card that is already up.
    animator.AddState("shown").Show(card).Scale(card, {{0, 0.2f}, {0.25f, 1.08f}, {0.35f, 1}}).Lasting(2.4f);
    animator.AddTransition("hidden", "shown").OnTrigger(map_anim::kIsOn);
    animator.AddTransition("shown", "hidden").AtEnd();
    card.node().SetActive(false);
    rules.Part_Presentation = animator;
    Text(card, "ROCKET PART FOUND!", text::Gold(28)).Width(270).At(anchor::kTop, 0, -16);
    rules.Ico = Icon(card, "rocket_part/1", 150).At(0, -20);
    ui.RocketPart_Presentation = rules;
}

// The local Types stands for the gadget kinds and hides the file's alias of the same name, which
// means the map's categories. Title and item name start empty, and Map_UI_ContetUnlocked gets the
// labels to fill.
void BuildContentUnlocked(Node& root, Map_UI& ui) {
    using Types = Gadgets_GetInfos::Types;
    const DialogElement dialog = Dialog(root, "", {.Size = {820, 400}, .Ribbon = true, .Closable = false});
    auto& rules = root.Add<Map_UI_ContetUnlocked>();
    rules.ShowAnimator = dialog.Animator;
    rules.Caption_Text = dialog.Title;
    rules.txtContentItemName = Text(dialog.Body, "", text::Dark(30)).Width(700);
    const Element slots = Row(dialog.Body, 10);
    // Six tiles of 116 with five gaps of 10 take 746 of the dialog's 820. The order here is the
    // order on screen and in rules.Items; slot.Type is what ties a tile to its kind.
    for (const Types type : {Types::Bombs, Types::Drones, Types::Gadgets, Types::Turrets, Types::Rams, Types::Cars}) {
        const ItemElement tile = Tile(slots, "item/star", "0", Role::Navigate, {116, 140});
        auto& slot = tile.node().Add<Map_UI_ContetUnlocked_Item>();
        slot.Type = type;
        auto& animator = tile.node().GetOrAdd<Animator>();
        animator.RetainsState = true;
        // A tile starts with its lock showing. StateAnimatror and StarAnimatror are the same
        // animator here, so flags set through one are seen through the other.
        animator.SetDefault(map_anim::kIsLocked, true);
        slot.StateAnimatror = animator;
        slot.StarAnimatror = animator;
        slot.Ico = tile.Icon;
        slot.Stars_Text = tile.Value;
        Icon(tile, "glyph/lock", 40, text::Gold(0)).At(0, 10).ShownBy(tile, map_anim::kIsLocked, Entrance::Pop);
        // The tag answers to kIsNew, separately from the lock's kIsLocked. Its jingle is tied to
        // the tag, so unlocking a tile without marking it new doesn't play it.
        Tag(tile, "NEW", Role::Special, 18)
            .Astride(anchor::kTopRight, -10, -6)
            .ShownBy(tile, map_anim::kIsNew, Entrance::Slam)
            .Heard(sounds::kJingleUnlock);
        rules.Items.push_back(slot);
    }
    const ItemElement stars = Counter(dialog.Body, "item/star", "0", 130);
    rules.StartsAnimator = stars.node().GetOrAdd<Animator>();
    stars.Icon.CuedBy(stars, map_anim::kIsOn);
    rules.Stars_Text = stars.Value;
    ui.ContetUnlocked = rules;
}

void BuildConfetti(Node& root) {
    effects::ConfettiFountain(root);
    // The effect removes its own node, so whoever creates it from the template has nothing to
    // clean up.
    root.DestroyAfter(3);
}

void BuildRocketPart(Node& root, int id) {
    models::Add(root, "art", models::items::RocketPart(id)).SetLocalScale(0.35f);
}

} // namespace

Map_UI& BuildMapInterface(Node& root, std::shared_ptr<Texture> softPlanet) {
    auto& ui = root.Add<Map_UI>();
    // Must come before BuildSideBar and BuildPlaces, which fetch this controller from the node of
    // Map_UI to give it their marks.
    root.Add<Map_UI_MarkersController>();
    // Comes early because the side bar is wired to ui.Cinema, and because the search for the
    // RewardUnboxingController further down looks among the windows hosted here.
    HostMapWindows(root, ui);
    ui.specOfferUnlockLevel = root.AddChild("road_repair_offer").Add<Map_UI_UnclockLevelOffer>();
    // The softened planet, stretched over the screen from its small picture, and a shade over it, under the premium
    // shop.
    const Element shade = Screen(root.AddChild("blured_bg"), order::kWindow - 1);
    Picture& soft = Element(shade.node().AddChild("soft_planet")).Fill().Add<Picture>();
    soft.Bitmap = std::move(softPlanet);
    // The picture is small and may differ in shape from the screen; without this it would keep its
    // proportions instead of filling the whole rectangle.
    soft.KeepsProportions = false;
    Dim(shade, 0.3f);
    ui._bluredBgGO = shade.node();
    shade.node().SetActive(false);

    const Element screen = Screen(root.AddChild("screen"));
    UI_TopPane& pane = BuildTopPane(Screen(root.AddChild("top"), order::kTopPane));
    BuildSideBar(screen, ui, pane);
    BuildCentring(screen, ui);
    // The centring button stands beside the category bar, which the presenter hides; it goes with the bar.
    if (const auto presenter = root.GetInChildren<RewardUnboxingController>(Include::Inactive);
        presenter && ui.CentringOnMap)
        presenter->ObjectsOff.push_back({ui.CentringOnMap});
    BuildPlaces(screen, ui);
    ui.Brieffing = BuildBriefing(screen);
    BuildLetterbox(screen, ui);
    BuildRocketPartPresentation(screen, ui);
    ui.Settings = BuildSettings(root.AddChild("settings"));
    BuildExit(root.AddChild("exit"), ui);
    // Follows BuildSettings, because the settings component is where the reference to this dialog
    // is kept.
    BuildFollowUs(root.AddChild("follow_us"), *ui.Settings);
    BuildContentUnlocked(root.AddChild("content_unlocked"), ui);
    Node& credits = root.AddChild("credits");
    BuildCredits(credits, ui);
    // The last two calls work on the finished interface: the daily bonus's cross closes a
    // category, and the tutorial steps look for buttons, so both come after the panels.
    CloseWindowsByTheirCross(ui);
    AddMapTutorial(root.AddChild("tutorial"), ui);
    return ui;
}

// Has to run before anything asks for these templates by name; BuildMapInterface doesn't call it.
void RegisterMapTemplates() {
    Templates::Register("GFX_confeti", BuildConfetti);
    static constexpr const char* kParts[] = {"engine", "fins", "tank", "cabin", "nose"};
    // Ids count from 1 and the names from 0, so id 3 becomes "RocketParts/tank" and builds model
    // 3. The lambda copies id, because it runs long after the loop has ended. A sixth part needs
    // both a name and a higher limit.
    for (int id = 1; id <= 5; ++id)
        Templates::Register(std::string("RocketParts/") + kParts[id - 1],
                            [id](Node& root) { BuildRocketPart(root, id); });
}

} // namespace gm::map_panels

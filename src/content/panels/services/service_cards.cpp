// The cards that the local services put on screen, and the no-video panel.

#include "content/kit/ui/kit.h"
#include "content/panels/services/service_panels.h"
#include "content/sounds/sound_paths.h"
#include "engine/scene/template.h"
#include "gameplay/game/common_anim.h"
#include "gameplay/services/no_video_panel.h"
#include "platform/cards.h"

namespace gm {
namespace {

using namespace ui;

// What sets one video card apart from another; everything else is shared in BuildVideoCard. The
// texts are bare pointers, so they must outlive the card's building, as string literals do.
struct HouseVideo {
    const char* Title;
    const char* Line;
    const char* Picture;
    Color Middle;
    Color Edge;
};

// What the house advertises: the game itself, between its own levels.
constexpr HouseVideo kHouseVideo{"BITE BIGGER!", "Eat the alien invaders in Grindmaw 3D", "car/gator",
                                 Color::Hex(0x8FCB60), Color::Hex(0x2F6FB0)};
constexpr HouseVideo kCrossVideo{"MORE MONSTER FUN", "Our next game is on its way. Stay hungry!", "car/megalodon",
                                 Color::Hex(0xB889E8), Color::Hex(0x3B2A8C)};

// Lays out the whole card, then hands the component the parts that change while it runs: the
// countdown, its ring, the close button and the reward tag. The ring starts full, at 1, around a
// "5".
void BuildVideoCard(Node& root, const HouseVideo& video) {
    const Element screen = Screen(root, order::kNotice).Blocking();
    Backdrop(screen, video.Middle, video.Edge);
    Sunburst(screen, 1100).At(0, 40).Moving(Idle::Spin, 0.15f);
    const Element art = Column(screen, 10).At(0, 30);
    Icon(art, video.Picture, 300).Entering(Entrance::Slam).Moving(Idle::Pulse, 0.5f);
    Text(art, video.Title, text::Gold(64)).Width(900);
    Text(art, video.Line, text::White(30)).Width(900);
    Tag(screen, "AD", Role::Idle, 20).At(anchor::kTopLeft, 24, -24);

    auto& card = root.Add<HouseAdCard>();
    const Element timer = Ring(screen, 84, 8, color::kIce, 1).At(anchor::kTopRight, -24, -24);
    card.Countdown = Value(timer, "5", text::White(36));
    card.Timer = timer;
    // The ring is 84 wide and stands 24 from the right edge, so it reaches 108; at 120 the button
    // clears it by 12.
    card.Close = CloseButton(screen).At(anchor::kTopRight, -120, -30);
    card.Watched = Tag(screen, "REWARD EARNED", Role::Go, 24).At(anchor::kBottom, 0, 40).Entering(Entrance::Pop);
}

// A registered builder gets only the root, so each video has a small function that supplies its
// data.
void BuildHouseAd(Node& root) {
    BuildVideoCard(root, kHouseVideo);
}

void BuildCrossPromo(Node& root) {
    BuildVideoCard(root, kCrossVideo);
}

// The same component as the rate-us card, but only its text is filled here: a toast has no
// buttons.
void BuildToast(Node& root) {
    const Element screen = Screen(root, order::kNotice);
    const Element plate =
        Plate(screen, {620, 64}).At(anchor::kBottom, 0, 36).Entering(Entrance::FromBottom).Heard(sounds::kUiNotice);
    auto& card = root.Add<ClosingCard>();
    card.Text = Value(plate, "", text::White(24)).Width(580);
}

void BuildRateUs(Node& root) {
    const DialogElement dialog =
        Dialog(root, "ENJOYING GRINDMAW 3D?", {.Size = {600, 420}, .Header = Role::Close, .Ribbon = true});
    // On from the start, so the card opens without being told to. The stars below wait on the same
    // parameter.
    dialog.Animator->SetDefault(anim::kIsOn, true);
    const Element stars = Row(dialog.Body, 10);
    // Each star comes 0.08 seconds after the one before: 0.25, 0.33, 0.41, 0.49 and 0.57.
    for (int i = 0; i < 5; ++i)
        Icon(stars, "item/star", 66).ShownBy(root, anim::kIsOn, Entrance::Pop, 0.25f + 0.08f * i);
    dialog.AddMessage("Tell us how you like it: every star helps us make the next level even tastier.");

    auto& card = root.Add<ClosingCard>();
    card.Close = dialog.AddButton("LATER", Role::Navigate);
    card.Confirm = dialog.AddButton("RATE", Role::Go, "glyph/star");
    // LATER is the card's way out, so the dialog's own close button is switched off rather than
    // left without a reference in the card.
    dialog.Close.node().SetActive(false);
}

// Unlike the rate-us card, this does not turn itself on here: the panel is given the animator, and
// OK is the close button it knows.
void BuildNoVideo(Node& root) {
    const DialogElement dialog = Dialog(root, "NO VIDEO", {.Size = {560, 400}, .Header = Role::Close});
    Icon(dialog.Body, "menu/clapperboard", 110).Turned(-6);
    dialog.AddMessage("There is no video to watch right now. Try again a little later!");
    auto& panel = root.Add<NoVideoPanel>();
    panel.anim = dialog.Animator;
    panel.btnClose = dialog.AddButton("OK", Role::Go);
    dialog.Close.node().SetActive(false);
}

} // namespace

// Each builder is stored under the key by which its card is asked for, so a new card needs both a
// builder above and a line here.
void RegisterServiceCards() {
    Templates::Register(cards::kHouseAd, BuildHouseAd);
    Templates::Register(cards::kCrossPromo, BuildCrossPromo);
    Templates::Register(cards::kToast, BuildToast);
    Templates::Register(cards::kRateUs, BuildRateUs);
    Templates::Register(NoVideoPanel::kTemplatePath, BuildNoVideo);
}

} // namespace gm

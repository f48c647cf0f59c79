// The in-play panel: the car's card, the pause button, the controls and what comes and goes during play.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_clips.h"
#include "content/panels/hud/hud_parts.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/ui/picture.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_current_car_icon.h"
#include "gameplay/hud/hud_player_card.h"

namespace gm::hud {
namespace {

using namespace ui;

// Builds the whole in-play screen and returns the controller that runs it. The controller is added
// first and then passed from builder to builder, each filling in the fields for its own part; the
// player card is the exception, with a component of its own. The missions and the cinematic bands
// hang from the root, while the card, the pause button, the controls and the feedback hang from an
// inner panel. The rules can thus hide that panel and leave the other two in place.
constexpr float kPortrait = 96;
constexpr Vec2 kHealthBar{236, 34};
constexpr Vec2 kTurboBar{196, 22};

void BuildPlayerCard(Node& panel) {
    const Element card = Group(panel, "player_card");
    auto& rules = card.Add<HUD_PlayerCard>();

    // The bars start 14 short of the portrait's right edge. The portrait is added later and so
    // drawn over them, which makes them seem to come out from behind it.
    const Element bars = Column(card, 4, anchor::kLeft).At(anchor::kTopLeft, kMargin + kPortrait - 14, -kMargin - 10);
    // The extra 30 of width lets the heart stick out past the right end of the bar.
    const Element health = Spot(bars, "spot", kHealthBar.x + 30, kHealthBar.y);
    const BarElement healthBar = Bar(health, kHealthBar, Role::Go).WithTrail().At(anchor::kLeft);
    rules.HealthFill = healthBar.Level;
    rules.HealthText = Value(healthBar, "0", text::White(24)).At(anchor::kRight, -30, 1);
    Icon(health, "glyph/heart", 36, text::Colored(0, color::kWarning)).At(anchor::kRight, 0, 0);
    // Nearly wrecked: a bigger heart beats over the small one, and the warning is heard as it starts.
    rules.HealthAnimator = health.node().GetOrAdd<Animator>();
    // The offset of 5 is half the difference between the sizes 46 and 36. Both hearts are held by
    // their right edge, so this puts them on the same centre.
    Icon(health, "glyph/heart", 46, text::Colored(0, color::kWarning))
        .At(anchor::kRight, 5, 0)
        .Moving(Idle::Pulse, 2)
        .ShownBy(health.node(), hud_anim::kIsLow, Entrance::Pop)
        .Heard(sounds::kLowHealth);
    const Element turbo = Spot(bars, "spot", kTurboBar.x + 30, kTurboBar.y + 4);
    rules.TurboFill = Bar(turbo, kTurboBar, Role::Navigate).WithNotches(6).At(anchor::kLeft).Level;
    Icon(turbo, "shape/bolt", 28, text::Colored(0, color::kIce)).At(anchor::kRight, -4, 0);

    const Element frame = Box(card, box::RoundButton(Role::Selected))
                              .Named("portrait")
                              .Size(kPortrait, kPortrait)
                              .At(anchor::kTopLeft, kMargin, -kMargin);
    // The well is 96 - 2 * 7 = 82 across and the car's picture about 101, so without the clipping
    // the car would spill over the frame.
    const Element well = Box(frame, box::Glow(Role::Go, BoxStyle::kRound)).Fill(7).Clipping();
    // The picture named here is only the first one; the component holds the icon so that it can
    // show the current car.
    well.Add<HUD_CurrentCarIcon>().Icon = Icon(well, "car/gator", kPortrait * 1.05f).At(6, -6);

    const ItemElement rubies = Counter(card, "resource/ruby", "0", 124).At(anchor::kTopLeft, kMargin + 4, -120);
    rules.RubiesText = rubies.Value;
    rules.RubiesAnimator = rubies.node().GetOrAdd<Animator>();
    // The animator is on the whole counter, but only the icon swells, so the number stays steady
    // and readable.
    SwellOnTrigger(*rules.RubiesAnimator, hud_anim::kIsGain, rubies.Icon);
}

// Two bands that close in from the top and the bottom, and a way out of the cinematic.
void BuildLetterbox(Node& screen, HUD_Controller& rules) {
    constexpr float kBand = 86;
    const Element cinematic = Group(screen, "cinematic");
    rules.CinematicUI_Animator = cinematic.node().GetOrAdd<Animator>();
    // The lines have a switch of their own besides the animator's flag. While they are hidden,
    // nothing below them shows, whatever the flag says, so the rules need to turn on both. The
    // animator is on the parent, which stays active.
    const Element lines = Group(cinematic, "lines").Hidden();
    rules.CinematicLines = lines;
    Box(lines, box::Flat(color::kInk))
        .FillWidth()
        .Height(kBand)
        .At(anchor::kTop)
        .ShownBy(cinematic, hud_anim::kIsOn, Entrance::FromTop);
    Box(lines, box::Flat(color::kInk))
        .FillWidth()
        .Height(kBand)
        .At(anchor::kBottom)
        .ShownBy(cinematic, hud_anim::kIsOn, Entrance::FromBottom);
    // Added after the bands, so it is drawn over the lower one, which it sits in at 12 above the
    // bottom edge.
    rules.CinematicSkip_But = TextButton(lines, "SKIP FILM", Role::Idle, kFilmSkip, "glyph/fast-forward")
                                  .Named("CinematicSkip_But")
                                  .At(anchor::kBottomRight, -kMargin, 12)
                                  .ShownBy(cinematic, hud_anim::kIsOn, Entrance::Fade, 0.6f);
}

} // namespace

HUD_Controller& BuildPlayPanel(Node& screen) {
    const Element root = Group(screen, "play");
    auto& rules = root.Add<HUD_Controller>();
    // The missions go below the root and not the panel, so the reminder card can appear while the
    // panel is hidden, as before play begins.
    BuildMissions(root, rules);

    const Element panel = Group(root, "panel");
    rules.Panel = panel;
    BuildPlayerCard(panel);
    rules.PauseButton = IconButton(panel, "glyph/pause", Role::Navigate, {64, 64})
                            .Named("PauseButton")
                            .At(anchor::kTopRight, -kMargin, -kMargin);
    BuildControls(panel, rules);
    BuildFeedback(panel, rules);
    // This comes last so that the bands are drawn over everything else on the play screen.
    BuildLetterbox(root, rules);
    return rules;
}

} // namespace gm::hud

// What praises and tells during play: kill shouts, pickup notices, and the moments of bombs, boxes and secrets.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_clips.h"
#include "content/panels/hud/hud_parts.h"
#include "content/sounds/sound_objects.h"
#include "content/sounds/sound_paths.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/hud/hud_shauts.h"

namespace gm::hud {
namespace {

using namespace ui;

// Builds the brief messages of play and gives their animators to the rules, which decide when each
// one appears. Most follow one pattern: an owner node carries the animator, and a trigger flashes
// a spot below it for a set time, after which it goes by itself. Combo shouts share one spot and
// are played as a named state instead, and the secret place banner follows a flag for as long as
// it is set. Messages that share a spot or a plate lie on top of each other, so the rules must
// pick the one to show.
constexpr Vec2 kShout{400, 124};
constexpr float kShoutSeconds = 1.3f;   // within the spacing of queued shouts
constexpr float kNoticeSeconds = 1.05f; // within the spacing of queued notices

// A spot of its own, so that the shout slams in about its own middle.
Element ShoutSpot(Node& parent, std::string name, float height) {
    return Spot(parent, std::move(name), kShout.x, kShout.y).At(anchor::kBottom, 0, height);
}

// Returns the animator on the owner, which is what the rules fire. It sits outside the spot it
// shows and hides, and the sound sits inside, so each flash is heard as well as seen.
Ref<Animator> AddOneOffShout(Node& panel, std::string name, std::string key, std::string_view trigger, Role role,
                             float height, sounds::Path sound) {
    const Element owner = Group(panel, name);
    const Element spot = ShoutSpot(owner, "spot", height).Entering(Entrance::Slam);
    Shout(spot, std::move(key), kShout, role).Turned(-4);
    sounds::AddSoundObject(spot, sound).SetActive(true);
    return FlashOnTrigger(owner, trigger, spot, kShoutSeconds);
}

void BuildShouts(Node& panel, HUD_Controller& rules) {
    const Element root = Group(panel, "shouts");
    auto& shouts = root.Add<HUD_Shauts>();
    rules.Shauts = shouts;
    // All three combo shouts have the same size and place, and none is hidden here. They would
    // cover one another unless the rules leave just one visible.
    const Element combo = ShoutSpot(root, "combo", 70).Entering(Entrance::Slam);
    shouts.Text_X2 = Shout(combo, "DOUBLE KILL", kShout);
    shouts.Text_X3 = Shout(combo, "TRIPLE KILL", kShout, Role::Selected);
    shouts.Text_Maniac = Shout(combo, "MANIAC!", kShout, Role::Special);
    // These sounds hang from the root, not from the combo spot, and are not set active here.
    // Flashing the spot alone is therefore silent: the rules have to start the one that matches
    // the words.
    shouts.Text_X2_Sound = sounds::AddSoundObject(root, sounds::kShoutDouble);
    shouts.Text_X3_Sound = sounds::AddSoundObject(root, sounds::kShoutTriple);
    shouts.Text_Maniac_Sound = sounds::AddSoundObject(root, sounds::kShoutManiac);
    shouts.StateAnimator = root.node().GetOrAdd<Animator>();
    // This state is known by its name and not by a trigger, so the text must match what the rules
    // play, odd spelling included.
    FlashState(*shouts.StateAnimator, "comboShaut_SHOW", combo, kShoutSeconds);

    // A height of 200 is 130 above the combo's 70, and a shout is 124 tall, so apart from the
    // slight tilt this one can show together with a combo. The hidden kill shout uses the same
    // height and would cover this one.
    shouts.TurboBiteAnimator = AddOneOffShout(root, "turbo_bite", "TURBO BITE!", hud_anim::kIsOn, Role::Selected, 200,
                                              sounds::kShoutTurboBite);
    shouts.HidenKillAnimator =
        AddOneOffShout(root, "hidden_kill", "HIDDEN KILL!", hud_anim::kIsOn, Role::Idle, 200, sounds::kShoutHiddenKill);
    shouts.GotchaAnimator =
        AddOneOffShout(root, "gotcha", "GOTCHA!", hud_anim::kPicking, Role::Go, 260, sounds::kShoutGotcha);
}

// Returns the whole line, icon and words, so that hiding it hides both. The label goes out through
// `text` for the rules to write the amount.
Ref<Node> AddNotice(Node& notice, Sprite icon, Ref<Label>& text, std::string words) {
    const Element line = Row(notice, 6).Named("line");
    Icon(line, std::move(icon), 58);
    text = Value(line, std::move(words), text::White(28));
    return line;
}

void BuildPickupNotices(Node& panel, HUD_Controller& rules) {
    const Element root = Group(panel, "pickups");
    auto& notices = root.Add<HUD_PickingBoosters>();
    rules.PickingBoosters = notices;
    const Element notice = Plate(root, {250, 64}).At(anchor::kTopLeft, kMargin, -178).Entering(Entrance::FromLeft);
    notices.imgHP = AddNotice(notice, "item/heart", notices.textHP, "+1");
    notices.imgTurbo = AddNotice(notice, "item/turbo", notices.textTurbo, "+1");
    notices.imgBomb = AddNotice(notice, "bomb/1", notices.textBomb, "+1");
    // Rubies come in varying amounts, so this starts as a bare plus and the number is left to the
    // rules.
    notices.imgRubies = AddNotice(notice, "resource/ruby", notices.textRubies, "+");
    notices.pickingBoosters = FlashOnTrigger(root, hud_anim::kPickingBoostersOn, notice, kNoticeSeconds);
}

void BuildMoments(Node& panel, HUD_Controller& rules) {
    const Element noBombs = Group(panel, "no_bombs");
    const Element warning =
        Spot(noBombs, "spot", 240, 60).At(anchor::kBottomRight, -kMargin - 70, 190).Entering(Entrance::Pop);
    Tag(warning, "NO BOMBS!", Role::Close, 34);
    rules.NoBombs_Animator = FlashOnTrigger(noBombs, hud_anim::kNoBomb, warning, 1.2f);

    const Element box = Group(panel, "gift_box");
    const Element prize = Spot(box, "prize", 320, 320).At(0, 150).Entering(Entrance::Pop);
    Sunburst(prize, 320);
    // Silver is only the picture it starts with. The rules hold the icon, so they can set the box
    // that was found before they fire the trigger.
    rules.GiftBoxPickingImage = Icon(prize, "box/silver", 190);
    rules.GiftBoxPickingAnimator = FlashOnTrigger(box, hud_anim::kPicking, prize, 1.8f);

    const Element secret = Group(panel, "secret_place");
    rules.SecretPlace_Animator = secret.node().GetOrAdd<Animator>();
    // No duration is given here, unlike the flashes above: the banner stays until the flag is
    // cleared.
    const Element banner = Spot(secret, "spot", 560, 110).At(0, 170).ShownBy(secret, hud_anim::kIsOn, Entrance::Slam);
    Ribbon(banner, "SECRET PLACE!", 560, Role::Special);
}

} // namespace

// Later siblings are drawn over earlier ones, so this order puts the shouts above the notices, and
// both above the moments.
void BuildFeedback(Node& panel, HUD_Controller& rules) {
    BuildMoments(panel, rules);
    BuildPickupNotices(panel, rules);
    BuildShouts(panel, rules);
}

} // namespace gm::hud

/*
 * Puts the model of a gadget or ram on its node and runs its movement through one animator with
 * several layers. The constructor fills the base layer, which folds and unfolds the model; Always,
 * WhenUsed and While each add a layer of their own, so their clips run alongside it. Sounding and
 * Showing then hang sounds and effects on the clips those return. The handlers left behind capture
 * nodes and the animator, not the MountedItem, so it can be a local.
 */
#include "content/templates/equipment/mounted_item.h"

#include "content/templates/resting_point.h"
#include "engine/particles/particle_system.h"
#include "engine/sound/sound.h"
#include "gameplay/cars/gadgets/car_gadget.h"
#include "gameplay/game/game.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

constexpr AnimId kShown = weapons_anim::kIsOn;
constexpr AnimId kUsed = weapons_anim::kIsUsed;
constexpr float kFoldedScale = 0.01f;

// Read once, when the item is built: it keeps that detail even if the scene changes later.
models::Detail DetailHere() {
    return Game::currentGameScene == Game::Scenes::Garage ? models::Detail::Fine : models::Detail::Light;
}

} // namespace

MountedItem::MountedItem(Car_Gadget& rules, const models::Model& model, float scale)
    : _rules(rules),
      _art(models::Add(rules.node().AddChild("fold"), "art", model, DetailHere())),
      _animator(rules.node().Add<Animator>()) {
    Node& fold = *_art.Parent();
    fold.SetLocalScale(scale);
    _animator.AddState("folded").Hide(fold);
    _animator.AddState("unfolding").Scale(fold, {{0, kFoldedScale}, {0.35f, 1, Ease::Overshoot}});
    _animator.AddState("online");
    _animator.AddState("folding").Scale(fold, {{0, 1}, {0.12f, 1.2f, Ease::Out}, {0.4f, kFoldedScale, Ease::In}});

    _animator.AddTransition("folded", "unfolding").When(kShown);
    _animator.AddTransition("unfolding", "online").AtEnd();
    // The flag is read only in folded and online, so a change during a clip waits for that clip to
    // end.
    _animator.AddTransition("online", "folding").When(kShown, false);
    _animator.AddTransition("folding", "folded").AtEnd();
    rules.ShowAnimator = _animator;
    AddRestingPoint(rules.node(), model, scale);
}

AnimState& MountedItem::Always() {
    return _animator.AddLayer().AddState("always").Loop();
}

AnimState& MountedItem::WhenUsed(float seconds) {
    StateMachine& layer = _animator.AddLayer();
    layer.AddState("unused");
    AnimState& used = layer.AddState("used").Lasting(seconds);
    layer.AddTransition("unused", "used").OnTrigger(kUsed);
    // A use during the clip replays it: with 0.45 seconds, uses at 0 and 0.3 give clips from 0 and
    // 0.45, and rest at 0.9.
    layer.AddTransition("used", "used").AtEnd().OnTrigger(kUsed);
    layer.AddTransition("used", "unused").AtEnd();
    _rules.OnUse.Add(&_animator, [&animator = _animator] { animator.SetTrigger(kUsed); });
    return used;
}

MountedItem::Phases MountedItem::While(AnimId parameter) {
    StateMachine& layer = _animator.AddLayer();
    // An empty first state, so that the "end" clip does not play before the parameter has ever
    // been set.
    layer.AddState("ready");
    const Phases phases{layer.AddState("begin"), layer.AddState("end")};
    layer.AddTransition("ready", "begin").When(parameter);
    layer.AddTransition("end", "begin").When(parameter);
    layer.AddTransition("begin", "end").When(parameter, false);
    return phases;
}

void MountedItem::Sounding(AnimState& clip, sounds::Path sound) const {
    clip.OnEnter([&art = _art, sound] { Sound::PlayOneShot(sound, art.Position()); });
}

void MountedItem::Showing(AnimState& clip, ParticleSystem& effect) {
    effect.PlayOnEnable = false;
    clip.OnEnter(Bind(&effect, &ParticleSystem::Play));
}

// Call it after WhenUsed, whose states it finds by name. The effect itself keeps running and only
// its emission is switched, so particles already out live on.
void MountedItem::StreamWhenUsed(ParticleSystem& effect) {
    effect.PlayOnEnable = true;
    _animator.State("unused").Drive([&effect](float) { effect.SetEmission(false); });
    _animator.State("used").Drive([&effect](float) { effect.SetEmission(true); });
}

} // namespace gm

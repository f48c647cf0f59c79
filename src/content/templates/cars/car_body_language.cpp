/*
 * Turns a car's state into motion of its art, frame by frame: OnFrame reads velocity, steering,
 * trails and hit points, and passes them on as movement, dust, sound and colour. Bob and pitch go
 * to the body node, the landing squash to the component's own node, so neither scale overwrites
 * the other. Several steps compare the present frame with a value kept from earlier ones, and
 * OnEnable clears most of these.
 */
#include "content/templates/cars/car_body_language.h"

#include "content/effects/effects.h"
#include "content/sounds/sound_paths.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sound/sound.h"
#include "gameplay/cars/car.h"
#include "gameplay/cars/wheels/car_wheel_trails.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"

namespace gm {
namespace {

// With these two the damping is about 0.4 of critical, so a spring overshoots a little and then
// settles.
constexpr float kSpringStiffness = 260;
constexpr float kSpringDamping = 13;

constexpr float kBreathRate = 2.6f; // radians a second
constexpr float kBreathDepth = 0.025f;
constexpr float kRumbleRate = 17;
constexpr float kRumbleHeight = 0.02f;

constexpr float kSteeringAngle = 26;
constexpr float kSpeedSmoothing = 7; // a second
constexpr float kPitchPerSpeed = 2;  // degrees for each unit a second gained lately
constexpr float kLargestPitch = 7;

constexpr float kSoftestLanding = 3.5f; // units a second
constexpr float kHardestLanding = 9;
constexpr float kLandingKick = 4; // squashes by 15%

constexpr float kFlashSeconds = 0.1f;
// Longer than kFlashSeconds, so that 0.14 of normal colour separates two flashes.
constexpr float kFlashPeriod = 0.24f; // under steady damage
constexpr float kFlashStrength = 0.6f;
constexpr float kCryPeriod = 1.2f;
constexpr Color kPlayerFlash = Color::Hex(0xFF5A4A);

} // namespace

float CarBodyLanguage::Spring::Advance(float target, float seconds) {
    // Speed is updated first and Value then moves by the new speed, which keeps the swing steadier
    // than the reverse order.
    Speed += ((target - Value) * kSpringStiffness - Speed * kSpringDamping) * seconds;
    return Value += Speed * seconds;
}

CarBodyLanguage::CarBodyLanguage(Car& car, const models::CarModel& model, const models::CarRig& rig)
    : _car(car),
      _body(rig.Body),
      _renderer(rig.Renderer),
      _steers(model.Steers),
      _isPlayer(model.Kind == models::CarKind::Player) {
    for (const Ref<Node>& tyre : rig.Trails) {
        _wheelDust.emplace_back(effects::WheelDust(*tyre));
        _wheelDust.back()->SetEmission(false);
    }
    _landingDust = effects::LandingDust(rig.Root->AddChild("landing_dust"));
    _landingDust->PlayOnEnable = false;
    // These two kinds need at least one exhaust in the rig, as front() on an empty list is
    // undefined.
    if (model.Kind == models::CarKind::Player || model.Kind == models::CarKind::Civil) {
        Node& fumes = rig.Exhausts.front()->AddChild("fumes");
        fumes.SetLocalEuler({0, 180, 0});
        fumes.SetLocalScale(0.7f);
        effects::Exhaust(fumes);
    }
}

void CarBodyLanguage::OnEnable() {
    // With the last hit points at 0, the first reading can only be a rise, so a car that is
    // enabled again does not flinch.
    _speedAhead = _fallSpeed = _lastHitPoints = 0;
    _pitch = _squash = {};
    _sinceFlash = kInfinity;
}

void CarBodyLanguage::OnFrame() {
    _clock += Time::Delta();
    Breathe();
    if (!_car->Body_RB) // on show in the garage
        return;

    const Vec3 velocity = _car->Body_RB->Velocity();
    if (_steers)
        _car->WheelsArt->SetTargetRotateTurn(_car->Steering() * kSteeringAngle);
    Squat(velocity);
    Land(velocity);
    RaiseDust();
    Flinch();
}

// In play the body only bobs: swelling would resize the rams' triggers in every frame.
void CarBodyLanguage::Breathe() {
    const float breath = _car->IsActive ? 0 : kBreathDepth * std::sin(_clock * kBreathRate);
    _body->SetLocalScale({1 + breath / 2, 1 + breath, 1});
    // This overwrites the whole local position. It works because AddLean has already handed the
    // body's own offset to the lean node above it.
    _body->SetLocalPosition(Vec3::Up * (_car->IsActive ? kRumbleHeight * std::sin(_clock * kRumbleRate) : 0));
}

void CarBodyLanguage::Squat(Vec3 velocity) {
    // The gain is measured against a smoothed speed, so it fades to 0 at a steady pace and the
    // body levels out. A gain of 2 asks for -4 degrees, and 3.5 or more for the full 7.
    const float gain = Dot(velocity, _car->node().Forward()) - _speedAhead;
    _speedAhead += gain * kSpeedSmoothing * Time::Delta();
    const float target = Clamp(-gain * kPitchPerSpeed, -kLargestPitch, kLargestPitch);
    _body->SetLocalEuler({_pitch.Advance(target, Time::Delta()), 0, 0});
}

void CarBodyLanguage::Land(Vec3 velocity) {
    const float fallSpeed = std::max(-velocity.y, 0.f);
    // The exchange stores the new fall speed and returns the old, so impact is the fall speed lost
    // in one frame. From 6 to 1 it is 5, which kicks the spring with 4 * 5 / 9, about 2.2.
    const float impact = std::exchange(_fallSpeed, fallSpeed) - fallSpeed;
    if (impact > kSoftestLanding && _car->node().Up().y > 0) {
        _squash.Speed = kLandingKick * std::min(impact / kHardestLanding, 1.f);
        _landingDust->Play();
        Sound::PlayOneShot(sounds::kLand, node().Position());
    }
    const float squash = _squash.Advance(0, Time::Delta());
    // A squash of 0.15 gives a height of 0.85 and a width and length of 1.075.
    node().SetLocalScale({1 + squash / 2, 1 - squash, 1 + squash / 2});
}

void CarBodyLanguage::RaiseDust() {
    const bool drifting = _car->Trails_V2 && _car->Trails_V2->IsTrailOn();
    for (const Ref<ParticleSystem>& dust : _wheelDust)
        dust->SetEmission(drifting);
    // The exchange must stay first: behind the other conditions it could be skipped, and
    // _wasDrifting would go stale. The skid sounds once, as a drift begins.
    if (!std::exchange(_wasDrifting, drifting) && drifting && _isPlayer)
        Sound::PlayOneShotAttached(sounds::kSkid, node());
}

void CarBodyLanguage::Flinch() {
    _sinceFlash += Time::Delta();
    _sinceCry += Time::Delta();
    // An inactive car counts as having 0, so its activation is a rise and not a wound.
    const float hitPoints = _car->IsActive ? _car->HP_CurrentPoints : 0;
    const bool hurt = hitPoints < std::exchange(_lastHitPoints, hitPoints) && _car->IsActive;
    if (hurt && _sinceFlash > kFlashPeriod)
        _sinceFlash = 0;
    if (hurt && _isPlayer && _sinceCry > kCryPeriod) {
        _sinceCry = 0;
        Sound::PlayOneShotAttached(sounds::kPlayerHurt, node());
    }
    // The strength falls in a straight line: 0.6 at the hit, 0.3 after 0.05 seconds, and 0 from
    // 0.1 on.
    _renderer->Flash =
        (_isPlayer ? kPlayerFlash : Color::White).WithAlpha(kFlashStrength * Clamp01(1 - _sinceFlash / kFlashSeconds));
}

} // namespace gm

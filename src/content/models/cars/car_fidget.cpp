/*
 * Blinks a car's lids and waves its loose parts by setting their rotations anew each frame from
 * the rest pose noted at construction, so errors never add up. The parts must therefore still be
 * as modelled when the component is made.
 */
#include "content/models/cars/car_fidget.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace gm::models {

namespace {

constexpr float kBlinkSeconds = 0.2f;
constexpr float kBlinkAngle = 95;
constexpr float kShortestStare = 2;
constexpr float kLongestStare = 5;
constexpr float kSwayAngle = 7;
constexpr float kSwaySpeed = 4; // radians a second

} // namespace

CarFidget::CarFidget(const RefList<Node>& lids, const RefList<Node>& swayingParts)
    : _lids(AtRest(lids)), _swaying(AtRest(swayingParts)) {}

std::vector<CarFidget::Limb> CarFidget::AtRest(const RefList<Node>& parts) {
    std::vector<Limb> limbs;
    for (const Ref<Node>& part : parts)
        limbs.push_back({part, part->LocalRotation()});
    return limbs;
}

void CarFidget::OnStart() {
    // A pack of one kind must not blink in step.
    _whim = RandomStream(InstanceId());
    _untilBlink = _whim.Range(kShortestStare / 2, kLongestStare);
    _phase = _whim.Range(0.f, 2 * kPi);
}

void CarFidget::OnFrame() {
    Blink();
    Sway();
}

void CarFidget::Blink() {
    _untilBlink -= Time::Delta();
    if (_untilBlink > 0)
        return;
    // The timer runs on below zero during a blink. At -0.1 s progress is 0.5 and the lids are down
    // by the full 95 degrees; at 1 the sine is back to zero, so even a long frame leaves them at
    // rest before the next stare is drawn.
    const float progress = Clamp01(-_untilBlink / kBlinkSeconds);
    const Quat droop = Quat::Euler(kBlinkAngle * std::sin(progress * kPi), 0, 0);
    for (const Limb& lid : _lids)
        lid.Part->SetLocalRotation(droop * lid.Rest);
    if (progress == 1)
        _untilBlink = _whim.Range(kShortestStare, kLongestStare);
}

void CarFidget::Sway() {
    _phase = Repeat(_phase + kSwaySpeed * Time::Delta(), 2 * kPi);
    float phase = _phase;
    for (const Limb& limb : _swaying) {
        limb.Part->SetLocalRotation(limb.Rest *
                                    Quat::Euler(kSwayAngle / 2 * std::cos(phase), kSwayAngle * std::sin(phase), 0));
        // Radians: neighbouring parts swing out of step.
        phase += 2;
    }
}

} // namespace gm::models

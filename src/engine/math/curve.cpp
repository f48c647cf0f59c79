/*
 * Shapes progress with easing functions and evaluates keyed curves with them. `Curve::Evaluate`
 * finds the two keys around a time and eases between them; its binary search needs `Keys` sorted
 * by time.
 */
#include "engine/math/curve.h"

#include "engine/math/scalar.h"

namespace gm {
namespace {

// Peaks at t = 0.6, where rest = -0.4 gives 1 + 0.16 * 0.5 = 1.08.
float Overshoot(float t) {
    constexpr float kPull = 1.5f;
    const float rest = t - 1;
    return 1 + rest * rest * ((kPull + 1) * rest + kPull);
}

// A fall and three ever smaller hops, all parabolas under one gravity.
float Bounce(float t) {
    struct Hop {
        float Peak, HalfWidth;
    };
    // The last hop ends at 2.625 + 0.125 = 2.75, so t = 1 passes them all and returns 1.
    const float x = t * 2.75f;
    for (const Hop hop : {Hop{0, 1}, Hop{1.5f, 0.5f}, Hop{2.25f, 0.25f}, Hop{2.625f, 0.125f}}) {
        const float offset = x - hop.Peak;
        // Hops adjoin and come in order, so checking the right edge is enough.
        if (offset < hop.HalfWidth)
            return 1 + offset * offset - hop.HalfWidth * hop.HalfWidth;
    }
    return 1;
}

} // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return SmoothStep(0, 1, t);
    case Ease::Overshoot: return Overshoot(t);
    case Ease::Bounce: return Bounce(t);
    case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty())
        return 0;
    // The first key strictly later than `time`. Of keys sharing a time the last wins, and the span
    // divided by below is never zero.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& previous = next[-1];
    if (next == Keys.end())
        return previous.Value;
    // Unclamped, so that Overshoot can pass the key's value.
    return LerpUnclamped(previous.Value, next->Value,
                         Eased(next->Arrive, InverseLerp(previous.Time, next->Time, time)));
}

} // namespace gm

/*
 * Draws numbers, points and rotations from one 64-bit state that `NextBits` advances. Results
 * depend on the seed and on the order of calls, so adding or removing a draw shifts all that
 * follow.
 */
#include "engine/math/random.h"

namespace gm {

// SplitMix64: good from any seed, neighbouring ones too.
uint32_t RandomStream::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomStream::Range(int bottom, int top) {
    // Returns without drawing, so the stream does not advance.
    if (top <= bottom)
        return bottom;
    const auto count = static_cast<uint64_t>(int64_t{top} - bottom);
    // Scales the bits instead of taking a remainder: Range(3, 7) with bits 0x80000000 gives 3 + 2
    // = 5.
    return static_cast<int>(bottom + static_cast<int64_t>(NextBits() * count >> 32));
}

float RandomStream::Range(float a, float b) {
    // A float holds 24 bits exactly, and dividing by the largest value makes 1 reachable.
    constexpr uint32_t kSteps = (1 << 24) - 1;
    const float value = LerpUnclamped(a, b, static_cast<float>(NextBits() & kSteps) / kSteps);
    return Clamp(value, std::min(a, b), std::max(a, b));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // Area grows with the radius squared; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Slices of equal height have equal area on a sphere, so a uniform height spreads points
    // evenly.
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
    const Quat heading = Quat::LookRotation(OnUnitSphere());
    // The roll about +Z applies first, then the heading.
    return heading * Quat::Euler(0, 0, Range(0.f, 360.f));
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

} // namespace gm

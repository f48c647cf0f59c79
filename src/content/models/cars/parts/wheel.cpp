/*
 * Builds a wheel lying flat at unit size, which DrawWheel then lays along X and stretches to its
 * radius and width. Tyre and hub come in matching pairs, fine or light, chosen by m.fine(). The
 * light hub is a shallow cone on a flat tyre, while the fine one sits in a dish in the tyre's
 * face, so a change to the heights of one has to be carried over to its partner.
 */
#include "content/models/cars/parts/wheel.h"

namespace gm::models::cars {

// Everything here lies flat with its outer face up, and has a radius and a width of 1.
namespace {

constexpr int kSpokes = 5;

// True for every other one of `count` equal slices round the axle.
bool InEvenSlice(Vec3 point, int count) {
    // The added turn keeps the value between 0.5 and 1.5. Without it the cast would round towards
    // zero from both sides, and the two slices next to +Z would come out alike. At 45 degrees with
    // 12 slices, 13.5 becomes 13, which is odd.
    const float turns = std::atan2(point.x, point.z) / (2 * kPi) + 1;
    return static_cast<int>(turns * count) % 2 == 0;
}

Color KnobColor(const WheelStyle& style) {
    return Lerp(style.Tyre, kSteel, 0.14f);
}

void LightTyre(Builder& m, const WheelStyle& style, float radius) {
    constexpr int kSides = 12;
    const auto stripes = [style](Vec3 centre) {
        const bool onTread = centre.y > -0.45f && centre.y < 0.45f;
        return style.Tread == Tread::Painted && onTread && InEvenSlice(centre, kSides) ? Lerp(style.Tyre, kSteel, 0.2f)
                                                                                       : style.Tyre;
    };
    const auto generate = [radius](const Cut& cut) {
        if (cut.Level == Detail::Coarse)
            return surfaces::Lathe({{0, -0.5f}, {1, -0.5f}, {1, 0.5f}, {0, 0.5f}}, 6);
        return surfaces::Lathe({{0, -0.5f}, {radius, -0.42f}, {radius, 0.28f}, {0.78f, 0.5f}, {0, 0.5f}}, kSides);
    };
    m.Custom(generate, Paint::ByFace(stripes));
}

void FineTyre(Builder& m, const WheelStyle& style, float radius) {
    m.Lathe({{0, -0.5f},
             {0.8f, -0.5f},
             {radius, -0.3f},
             {radius, 0.3f},
             {0.82f, 0.5f},
             {0.64f, 0.52f},
             {0.55f, 0.35f},
             {0, 0.35f}},
            style.Tyre);
}

void Knobs(Builder& m, const WheelStyle& style) {
    const auto knob = [&](float width) -> Shape& {
        return m.Box({0.29f, width, 0.2f}, KnobColor(style), m.fine() ? 0.04f : 0).Thin().NoShadow().Density(0.4f);
    };
    const int count = m.fine() ? 12 : 9;
    m.Around(count, [&] {
        if (m.fine()) {
            knob(0.52f).At(0, 0.26f, 0.9f);
            // The second row is set half a step round, 15 degrees for 12 knobs, so that the rows
            // are staggered.
            m.Group(Turn(0, 180.f / count, 0), [&] { knob(0.52f).At(0, -0.26f, 0.9f); });
        } else {
            knob(1.02f).At(0, 0, 0.9f).Scale(1.2f, 1, 1);
        }
    });
}

void LightHub(Builder& m, const WheelStyle& style) {
    const auto spokes = [hub = style.Hub](Vec3 centre) {
        // The height picks out the inner cone, between 0.56 and 0.57, and leaves the steeper rim
        // plain.
        return centre.y > 0.555f && InEvenSlice(centre, 2 * kSpokes) ? Darker(hub, 0.3f) : hub;
    };
    m.Lathe({{0.6f, 0.5f}, {0.44f, 0.56f}, {0, 0.57f}}, Paint::ByFace(spokes))
        .Sides(2 * kSpokes)
        .Decal()
        .Glow(style.HubGlow);
    if (!style.Spiked)
        m.Spike(0.2f, 0.16f, kSteel).At(0, 0.56f, 0).Sides(5).Decal();
}

void FineHub(Builder& m, const WheelStyle& style) {
    // Replaces the finish for whatever follows, so DrawWheel draws the hub after the tyre, knobs
    // and spike.
    m.finish() = {.Ink = 0.5f, .Glow = style.HubGlow, .Gloss = 1, .FootShade = 0};
    m.Lathe({{0.59f, 0.3f}, {0.59f, 0.46f}, {0.53f, 0.5f}, {0.44f, 0.47f}, {0.42f, 0.38f}}, style.Hub);
    m.Disc(0.45f, Darker(style.Hub, 0.45f)).At(0, 0.39f, 0);
    m.Around(kSpokes, [&] { m.Box({0.18f, 0.1f, 0.44f}, style.Hub, 0).At(0, 0.42f, 0.25f).Decal(); });
    if (!style.Spiked)
        m.Dome({0.22f, 0.22f, 0.22f}, kSteel).At(0, 0.45f, 0).Glow(0).NoShadow();
}

} // namespace

void DrawWheel(Builder& m, float radius, float width, const WheelStyle& style) {
    const bool knobs = style.Tread == Tread::Knobbly || (style.Tread == Tread::Painted && m.fine());
    // Knobs reach out to 1 (0.9 plus half of 0.2), so the casing shrinks to let them stand out by
    // 0.07.
    const float casingRadius = knobs ? 0.93f : 1;
    m.Group(Pose().AlongX().Scale(radius, width, radius), [&] {
        m.finish() = {.FootShade = 0};
        (m.fine() ? FineTyre : LightTyre)(m, style, casingRadius);
        if (knobs)
            Knobs(m, style);
        // The group stretches heights by `width`; dividing by it here keeps the spike 0.7 of the
        // radius long on a wheel of any width.
        if (style.Spiked)
            m.Spike(0.25f, 0.7f * radius / width, kSteel).At(0, 0.45f, 0).Thin().Gloss().NoShadow();
        (m.fine() ? FineHub : LightHub)(m, style);
    });
}

} // namespace gm::models::cars

/*
 * Draws bodywork as free functions that add shapes to the Builder they are given and keep no state
 * of their own. The cab is the most involved: DrawCab sets up a frame for each glazed wall, and
 * Window works flat in that frame, asking a callback where the corners of its pane are. So the
 * same three plates fit both a raked side window and a leaning windscreen.
 */
#include "content/models/cars/parts/trim.h"

#include <algorithm>

namespace gm::models::cars {

namespace {

constexpr float kLayer = 0.012f; // between one decal and the next
constexpr float kPillar = 0.2f;

// A pane whose corners come from `corner(u, v)`: u runs across it and v up, both from 0 to 1.
void Window(Builder& m, const std::function<Vec2(float, float)>& corner) {
    const auto quad = [&](float left, float right, float shear, float margin) {
        return Outline{corner(left, margin), corner(right, margin), corner(right + shear, 1 - margin),
                       corner(left + shear, 1 - margin)};
    };
    const Paint glass = Paint::Gradient(Color::Hex(0x3A9CF0), Color::Hex(0x7FE2FF), corner(0, 0).y, corner(0, 1).y);
    // The frame asks for u and v a little outside 0 to 1, so `corner` has to extrapolate; both
    // callers use LerpUnclamped for this.
    m.Plate(quad(-0.03f, 1.03f, 0, -0.05f), Darker(kIron, 0.6f)).At(0, 0, kLayer).Matte().FineOnly();
    m.Plate(quad(0, 1, 0, 0), glass).At(0, 0, 2 * kLayer).Glow(0.55f).Matte();
    m.Plate(quad(0.22f, 0.4f, 0.28f, 0.04f), Color::Hex(0xE6FBFF)).At(0, 0, 3 * kLayer).Glow(0.7f).Matte();
}

void SideWindows(Builder& m, const Cab& cab) {
    constexpr float kSill = 0.32f, kLintel = 0.84f, kGap = 0.06f;
    const float halfLength = cab.Size.z / 2 - kPillar;
    for (int i = 0; i < cab.SideWindows; ++i) {
        Window(m, [&](float u, float v) {
            const float height = LerpUnclamped(kSill, kLintel, v);
            // The ends follow the slopes of the cab. With a length of 2 and the default rakes, the
            // panes share 1.36 at the sill and 0.97 at the lintel. The front is at negative x,
            // because DrawCab turns this frame by 90 degrees.
            const float front = cab.FrontRake * height - halfLength, back = halfLength - cab.BackRake * height;
            const float pane = (back - front) / cab.SideWindows;
            return Vec2{front + pane * i + LerpUnclamped(kGap, pane - kGap, u), height * cab.Size.y};
        });
    }
}

void Windscreen(Builder& m, const Cab& cab, float rake) {
    const Vec3 upTheGlass{0, cab.Size.y, -rake};
    // The height is measured along the slope, so a share of it lies level with the same share of
    // the cab's height, and the glass lines up with the side windows.
    const float halfWidth = cab.Size.x / 2 - kPillar, height = upTheGlass.Length();
    m.Group(At(0, 0, cab.Size.z / 2).Turn(Quat::LookRotation({0, rake, cab.Size.y})), [&] {
        Window(m, [&](float u, float v) {
            return Vec2{LerpUnclamped(halfWidth, -halfWidth, u), LerpUnclamped(0.32f, 0.84f, v) * height};
        });
    });
}

} // namespace

void DrawCab(Builder& m, const Cab& cab) {
    const float half = cab.Size.z / 2, height = cab.Size.y;
    m.Group(At(cab.Floor), [&] {
        m.Profile({{-half, 0}, {half, 0}, {half - cab.FrontRake, height}, {cab.BackRake - half, height}}, cab.Size.x,
                  cab.Walls, 0.11f);
        m.Mirror([&] { m.Group(At(cab.Size.x / 2, 0, 0).Turn(0, 90, 0), [&] { SideWindows(m, cab); }); });
        Windscreen(m, cab, cab.FrontRake);
        m.Group(Turn(0, 180, 0), [&] { Windscreen(m, cab, cab.BackRake); });
        if (cab.Roof) {
            const Vec3 size{cab.Size.x + 0.14f, 0.22f, cab.Size.z - cab.FrontRake - cab.BackRake + 0.25f};
            // The rakes shorten the top from both ends, so its middle shifts by half their
            // difference: 0.125 back with the defaults.
            m.Box(size, *cab.Roof, 0.08f).At(0, height + 0.03f, (cab.BackRake - cab.FrontRake) / 2);
        }
    });
}

void Fender(Builder& m, Vec3 axle, float radius, float width, Color color) {
    const int points = m.fine() ? 14 : 6;
    Outline arch = Arc(radius + 0.34f, 14, 166, points);
    // The inner arc runs the other way, so that the two join into one band without crossing. It
    // leaves a gap of 0.12 outside `radius`.
    std::ranges::copy(Arc(radius + 0.12f, 166, 14, points), std::back_inserter(arch));
    m.Profile(arch, width, color, 0.08f).At(axle);
}

void ExhaustPipe(Builder& m, const Path& points, float radius, Color color) {
    // The direction of the last segment, so the path needs at least two points.
    const Vec3 outward = (points.back() - points[points.size() - 2]).Normalized();
    m.Tube(points, {radius, radius, radius, radius * 1.35f}, color);
    m.Disc(radius, kInk).Along(outward).At(points.back() + outward * 2 * kLayer).Matte();
}

void Rivets(Builder& m, int count, Vec3 from, Vec3 to, Color color) {
    m.Row(count, from, to, [&](Vec3 at) { m.Sphere(0.075f, color).At(at).Ink(0.4f).Density(0.6f).FineOnly(); });
}

void HazardBar(Builder& m, Vec3 centre, Vec3 size) {
    // A whole number of stripes, each with a pitch of about 1.3 times the bar's height: 2.6 by 0.4
    // gives 5 stripes, 0.52 apart.
    const int stripes = static_cast<int>(std::lround(size.x / size.y / 1.3f));
    const float pitch = size.x / stripes, y = size.y * 0.4f;
    const Outline stripe{{-0.38f * pitch, -y}, {0.02f * pitch, -y}, {0.38f * pitch, y}, {-0.02f * pitch, y}};
    const float outermost = (size.x - pitch) / 2;
    m.Group(At(centre), [&] {
        m.Box(size, kYellow, 0.04f);
        m.Around(2, [&] {
            const float z = size.z / 2 + kLayer;
            m.Row(stripes, {-outermost, 0, z}, {outermost, 0, z},
                  [&](Vec3 at) { m.Plate(stripe, Darker(kTyre)).At(at); });
        });
    });
}

Shape& Lamp(Builder& m, float radius, Color color) {
    return m.Dome({radius, radius * 0.55f, radius}, color).AlongZ().Glow().Thin().FootShade(0).NoShadow();
}

void TailLights(Builder& m, Vec3 right) {
    m.Mirror([&] { m.Box({0.36f, 0.22f, 0.14f}, kRed).At(right).Glow().Thin().NoShadow(); });
}

Shape& Spot(Builder& m, Vec3 radii, float latitude, float bearing, float size, Color color) {
    const Vec3 way{CosDeg(latitude) * SinDeg(bearing), SinDeg(latitude), CosDeg(latitude) * CosDeg(bearing)};
    // On an ellipsoid the normal is not the direction from the centre; dividing by the radii gives
    // it. With radii 2, 1, 1, latitude 0 and bearing 45, it points about 27 degrees from +Z.
    const Vec3 normal = Vec3{way.x / radii.x, way.y / radii.y, way.z / radii.z}.Normalized();
    const Vec3 place{way.x * radii.x, way.y * radii.y, way.z * radii.z};
    return m.Dome({size, 0.12f, size}, color)
        .Along(normal)
        .At(place - normal * 0.05f)
        .Ink(0.4f)
        .FootShade(0)
        .NoShadow()
        .Density(m.fine() ? 1.1f : 0.8f);
}

void SpikeFan(Builder& m, int count, Vec3 fromTilt, Vec3 toTilt, float distance, Vec2 radiusAndHeight, Color color) {
    // Row steps evenly between two vectors; here they are tilts in degrees, not places.
    m.Row(count, fromTilt, toTilt, [&](Vec3 tilt) {
        m.Group(Turn(tilt.x, tilt.y, tilt.z),
                [&] { m.Spike(radiusAndHeight.x, radiusAndHeight.y, color).At(0, distance, 0).Ink(0.8f); });
    });
}

} // namespace gm::models::cars

/*
 * Keeps a list of ageing points along a node's path and draws a quad between each point and the
 * joined one before it. Every late frame ages the points, drops those that no segment needs any
 * more and then moves or adds the newest one; drawing only reads the list. An unjoined point
 * starts a new strip, so several strips with gaps between them can share the list.
 */
#include "engine/particles/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

namespace gm {
namespace {

constexpr float kLongestStride = 6; // a node that moves farther in a frame was put there: the strip breaks

} // namespace

TrailRenderer::TrailRenderer(TrailSettings settings) : Settings(settings) {
    SetOrder(kEffectsOrder);
}

void TrailRenderer::Clear() {
    _points.clear();
    _isLaying = false;
}

// The first point is skipped because its flag may still say joined after the point before it was
// erased.
int TrailRenderer::SegmentCount() const {
    return _points.empty() ? 0
                           : static_cast<int>(std::count_if(_points.begin() + 1, _points.end(),
                                                            [](const Point& point) { return point.IsJoined; }));
}

void TrailRenderer::OnDisable() {
    DynamicRenderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    if (!AreEffectsShown())
        return;

    for (Point& point : _points)
        point.Age += Time::Delta();
    // A segment stays until its younger end is over too, so the tail fades and does not drop off in steps.
    const auto alive = std::ranges::find_if(_points, [&](const Point& point) { return point.Age < Settings.Lifetime; });
    // Ages fall from front to back, so the first live point splits the list. The point before it
    // is kept as the older end of its segment: if index 3 is the first live one, 0 and 1 go and 2
    // stays.
    if (alive == _points.end())
        Clear();
    else if (alive != _points.begin())
        _points.erase(_points.begin(), alive - 1);

    if (Emitting)
        Extend();
    _isLaying = Emitting;
}

void TrailRenderer::Extend() {
    const Point here{node().Position(), node().Up(), 0, true};
    // While laying, the list holds at least two points, which makes the reads of the last two
    // valid. A new strip starts with two points on one spot: a fixed start and the end that rides
    // along.
    if (!_isLaying || Distance(_points.back().Position, here.Position) > kLongestStride) {
        _points.push_back({here.Position, here.Up, 0, false});
        _points.push_back(here);
        return;
    }
    // With a segment length of 0.5, a riding end 0.4 from the fixed point is replaced by the new
    // one; at 0.6 it stays as a fixed point.
    if (Distance(_points[_points.size() - 2].Position, _points.back().Position) < Settings.SegmentLength)
        _points.pop_back();
    _points.push_back(here);
}

Vec3 TrailRenderer::HalfWidthAt(size_t index, const View& view) const {
    const Point& point = _points[index];
    const bool hasNext = index + 1 < _points.size() && _points[index + 1].IsJoined;
    // Taking the direction from both neighbours gives the two quads that meet here the same edge.
    // At a strip's end the point itself stands in for the missing neighbour.
    const Vec3 before = point.IsJoined && index > 0 ? _points[index - 1].Position : point.Position;
    const Vec3 after = hasNext ? _points[index + 1].Position : point.Position;
    const Vec3 normal = Settings.Flat ? point.Up : view.Position - point.Position;
    const float width = Settings.Width * Settings.WidthOverLife.At(point.Age / Settings.Lifetime);
    return Cross(normal, after - before).Normalized() * (width / 2);
}

void TrailRenderer::Draw(DynamicGeometry& geometry) {
    if (_points.size() < 2 || Settings.Lifetime <= 0)
        return;

    geometry.Begin(ParticleMaterial(Settings.Flat ? ParticleLayer::Ground : ParticleLayer::Air),
                   _points.back().Position);
    const auto [topLeft, bottomRight] = RectOf(Settings.Sprite);
    const auto edgeAt = [&](size_t index, float v) {
        const Point& point = _points[index];
        const Vec3 half = HalfWidthAt(index, geometry.GetView());
        const Color color = Settings.ColorOverLife.At(point.Age / Settings.Lifetime);
        return std::pair{
            DynamicVertex{.Position = point.Position - half, .Uv = {topLeft.x, v}, .Color = color, .Custom = {}},
            DynamicVertex{.Position = point.Position + half, .Uv = {bottomRight.x, v}, .Color = color, .Custom = {}}};
    };
    for (size_t i = 1; i < _points.size(); ++i) {
        if (!_points[i].IsJoined)
            continue;
        const auto [backLeft, backRight] = edgeAt(i - 1, bottomRight.y);
        const auto [frontLeft, frontRight] = edgeAt(i, topLeft.y);
        geometry.AddQuad(backLeft, frontLeft, frontRight, backRight);
    }
}

} // namespace gm

/*
 * Collects line segments through static calls and draws them as strips facing the camera. Adding
 * and drawing both go through DropStale, so whichever comes first in a new frame empties the list,
 * and every later Draw of that frame finds the same segments.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace gm {
namespace {

constexpr float kWidthShare = 2.f / 720; // of the picture's height

DebugLines& Instance() {
    static Ref<DebugLines> instance;
    if (!instance) {
        Node& node = Node::Create("debug lines");
        node.MakePersistent();
        instance = node.Add<DebugLines>();
    }
    return *instance;
}

} // namespace

void DebugLines::DropStale() {
    if (std::exchange(_frame, Time::FrameCount()) != Time::FrameCount())
        _segments.clear();
}

void DebugLines::Line(Vec3 from, Vec3 to, Color color) {
    DebugLines& lines = Instance();
    lines.DropStale();
    lines._segments.push_back({from, to, color});
}

void DebugLines::WireBox(const Bounds& bounds, Color color) {
    // Bits 0 to 2 of the number choose Max or Min on x, y and z: corner 5 is (Max, Min, Max).
    // Edges run only from Min to Max, so none is drawn backwards as well.
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 from;
        for (int axis = 0; axis < 3; ++axis)
            from[axis] = (corner >> axis & 1 ? bounds.Max : bounds.Min)[axis];
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 to = from;
            to[axis] = bounds.Max[axis];
            if (to != from)
                Line(from, to, color);
        }
    }
}

void DebugLines::Draw(DynamicGeometry& geometry) {
    DropStale();
    const View& view = geometry.GetView();
    geometry.Begin(_material, view.Position);
    for (const Segment& segment : _segments) {
        // The width follows the picture's height at the distance of the segment's middle, so near
        // and far lines look equally thick.
        const float height = 2 * view.HalfHeightAt(Distance(view.Position, (segment.From + segment.To) / 2));
        geometry.AddLine(segment.From, segment.To, height * kWidthShare, segment.Tint);
    }
}

} // namespace gm

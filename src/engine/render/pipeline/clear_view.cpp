#include "engine/render/pipeline/clear_view.h"

#include <algorithm>
#include <cmath>

namespace gm {
namespace {

constexpr float kFarthestShare = 0.9f; // of the way to the point; beyond this nothing gives way

} // namespace

bool ClearView::Touches(const Box& box) const {
    if (Radius <= 0) {
        return false;
    }
    // The box's bounding sphere, against the cone as the shader measures it.
    const Float4 axis = Point - Eye;
    const float length = std::sqrt(Dot4(axis, axis));
    if (length <= 0) {
        return false;
    }
    const Float4 center = box.Center();
    const float reach = std::sqrt(Dot4(box.Extents(), box.Extents())) / length; // the sphere, as a share of the way
    const float along = Dot4(center - Eye, axis) / (length * length);
    if (along + reach <= 0 || along - reach > kFarthestShare) {
        return false;
    }
    const Float4 off = center - (Eye + axis * along);
    const float widest = Radius * std::min(along + reach, kFarthestShare);
    return std::sqrt(Dot4(off, off)) - reach * length < widest;
}

} // namespace gm

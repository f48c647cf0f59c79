#include "engine/render/pipeline/clear_view.h"

#include <algorithm>
#include <cmath>

namespace gm {
namespace {

// Units before the point, along the way from the eye, where giving way stops: a quarter of a car, so that what the car
// stands beside stays whole, while a canopy over a car parked under its tree, a unit and a half up the camera's steep
// way, gives way. A share of the way instead would leave a canopy over the car whole whenever the camera stands back,
// and let it give way when the camera comes near.
constexpr float kKeptNear = 0.75f;

float FarthestShare(float length) {
    return std::max(0.f, 1 - kKeptNear / length);
}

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
    const float farthest = FarthestShare(length);
    if (along + reach <= 0 || along - reach > farthest) {
        return false;
    }
    const Float4 off = center - (Eye + axis * along);
    const float widest = Radius * std::min(along + reach, farthest);
    return std::sqrt(Dot4(off, off)) - reach * length < widest;
}

} // namespace gm

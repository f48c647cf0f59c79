/*
 * Makes paints that choose a colour by height, either blended or with a hard edge.
 */
#include "content/kit/model/paint.h"

namespace gm::models {

Paint Paint::Gradient(Color low, Color high, float bottom, float top) {
    return ByPoint([=](Vec3 point) { return Lerp(low, high, InverseLerp(bottom, top, point.y)); });
}

Paint Paint::Split(Color low, Color high, float height) {
    // A centre exactly at `height` takes `high`.
    return ByFace([=](Vec3 centre) { return centre.y < height ? low : high; });
}

} // namespace gm::models

/*
 * Places a child at the bounds' centre in x and z and their lowest y, times scale.
 */
#include "content/templates/resting_point.h"

#include "gameplay/garage/panels/garage_ui_library.h"

namespace gm {

void AddRestingPoint(Node& root, const models::Model& model, float scale) {
    const Bounds bounds = model.bounds();
    root.AddChild(Garage_Library::kRestingPoint, Vec3{bounds.Center().x, bounds.Min.y, bounds.Center().z} * scale);
}

} // namespace gm

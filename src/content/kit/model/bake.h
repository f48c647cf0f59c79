#pragma once

#include <vector>

#include "content/kit/model/builder.h"
#include "engine/render/mesh.h"

namespace gm::models {

// Cuts a shape into faces and adds it to a mesh, in the model's space. Its vertices follow the bone of its part.
// A shape that is not seen at this detail adds nothing.
void BakeShape(const Shape& shape, Detail detail, Mesh& mesh);

// The whole model at rest, with a bone for each joint. Its lists keep the room they grew into, which a mesh kept for
// long should give back, and one that keeps only its drawn form need not copy.
Mesh Bake(const Blueprint& blueprint, Detail detail);
// A cheaper copy of a model that was drawn at `detail`, to cast its shadow.
Mesh BakeShadow(const Blueprint& blueprint, Detail detail);

// The same two in their drawn form alone, for a model that is only ever drawn (the planet's ground): each shape is
// clustered once baked, so that the plain mesh of the whole, twice the size of its drawn form, is never made. Null
// where no shape leaves a triangle.
MeshPtr BakeDrawnOnly(const Blueprint& blueprint, Detail detail);
MeshPtr BakeShadowDrawnOnly(const Blueprint& blueprint, Detail detail);

} // namespace gm::models

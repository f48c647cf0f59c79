#pragma once

#include "content/kit/model/model.h"

namespace gm {

// Marks the middle of a model's underside on the template's root, the point that stands on the garage library's stand.
// `scale` is the model's, under the root.
void AddRestingPoint(Node& root, const models::Model& model, float scale);

} // namespace gm

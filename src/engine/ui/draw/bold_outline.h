#pragma once

#include "engine/render/texture.h"

namespace gm {

// A lazy copy of a texture with a thicker line round its opaque part, for showing it small: there, the line it was
// drawn with thins away.
TexturePtr WithBoldOutline(const TexturePtr& texture, Color ink);

} // namespace gm

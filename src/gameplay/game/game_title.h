#pragma once

namespace gm {

extern const char* const kGameTitle;

} // namespace gm

#pragma once

#include <optional>
#include <string>

namespace gm::CloudCover {

// The screen as a 1024 x 700 PNG, read from its lower left corner; none when nothing is drawn.
std::optional<std::string> TakePng();

} // namespace gm::CloudCover

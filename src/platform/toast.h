#pragma once

#include <string>

// The short message at the foot of the screen, as the phone shows it. A new one replaces the one showing.
namespace gm::Toast {

void Show(const std::string& text);

} // namespace gm::Toast

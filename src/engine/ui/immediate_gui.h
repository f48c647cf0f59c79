#pragma once

#include "engine/math/vec.h"

#include <string_view>

namespace gm {

// What a developer's panel draws itself on, anew in every pass. Positions are pixels from the top left.
class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;

    virtual void Label(Vec2 position, Vec2 size, std::string_view text) = 0;
    // True in the pass in which it is pressed.
    virtual bool Button(Vec2 position, Vec2 size, std::string_view caption) = 0;
};

} // namespace gm

#pragma once

namespace gm {

// Base of the assets whose file is named after their class.
template <class T>
struct AbstractConfig {
    static T& Instance();
};

} // namespace gm

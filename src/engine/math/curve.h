#pragma once

#include <initializer_list>
#include <vector>

namespace gm {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    Overshoot, // passes the end by about 8%, then settles
    Bounce,
    Step, // holds, then jumps at the end
};

// Shapes a progress of 0..1.
float Eased(Ease ease, float t);

// A value over time, through keys in rising time. It holds its end values outside them.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        Ease Arrive = Ease::Linear; // the way from the key before
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Keys(keys) {}

    float Evaluate(float time) const; // 0 without keys
    float Duration() const { return Keys.empty() ? 0 : Keys.back().Time; }

    std::vector<Key> Keys;
};

} // namespace gm

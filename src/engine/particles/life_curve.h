#pragma once

#include "engine/math/color.h"

#include <array>
#include <initializer_list>

namespace gm {

// A value that changes over a life, which runs from 0 to 1: straight lines through a few keys in rising order.
template <class T>
class LifeCurve {
public:
    struct Key {
        float At = 0;
        T Value{};
    };

    constexpr LifeCurve(T constant) : LifeCurve({Key{0, constant}}) {}
    constexpr LifeCurve(std::initializer_list<Key> keys) {
        for (const Key& key : keys)
            _keys.at(_count++) = key;
    }

    T At(float life) const {
        if (life <= _keys[0].At)
            return _keys[0].Value;
        for (size_t i = 1; i < _count; ++i) {
            const Key& from = _keys[i - 1];
            const Key& to = _keys[i];
            if (life < to.At)
                return Lerp(from.Value, to.Value, (life - from.At) / (to.At - from.At));
        }
        return _keys[_count - 1].Value;
    }

private:
    static constexpr size_t kMostKeys = 6;
    std::array<Key, kMostKeys> _keys{};
    size_t _count = 0;
};

} // namespace gm

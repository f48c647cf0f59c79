#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace gm {

// An array that is refilled every frame. It keeps its memory, and does not clear what is about to be overwritten.
template <class T>
class ScratchArray {
public:
    size_t Size() const { return _size; }
    std::span<const T> Items() const { return {_items.data(), _size}; }
    void Clear() { _size = 0; }

    // Room for up to `count` more items. Follow it with Commit for those written.
    T* Room(size_t count) {
        if (_size + count > _items.size()) {
            _items.resize((_size + count) * 3 / 2);
        }
        return _items.data() + _size;
    }
    void Commit(size_t count) { _size += count; }

    void Append(std::span<const T> items) {
        std::copy(items.begin(), items.end(), Room(items.size()));
        Commit(items.size());
    }

private:
    std::vector<T> _items;
    size_t _size = 0;
};

} // namespace gm

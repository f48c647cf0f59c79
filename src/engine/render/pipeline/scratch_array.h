#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>

#include "engine/render/gpu/room.h"

namespace gm {

// An array that is refilled every frame. It keeps its memory from frame to frame, and does not clear what is about to
// be overwritten, so only what a frame writes is ever touched. Room that a busier scene needed is let go once the
// frames have long needed far less of it (Settle).
template <class T>
class ScratchArray {
public:
    size_t Size() const { return _size; }
    size_t Capacity() const { return _capacity; }
    std::span<const T> Items() const { return {_items.get(), _size}; }
    void Clear() { _size = 0; }

    // Room for up to `count` more items. Follow it with Commit for those written.
    T* Room(size_t count) {
        if (_size + count > _capacity) {
            MoveTo(gpu::RoomFor((_size + count) * sizeof(T)) / sizeof(T));
        }
        return _items.get() + _size;
    }
    void Commit(size_t count) {
        _size += count;
        _most = std::max(_most, _size);
    }

    void Append(std::span<const T> items) {
        std::copy(items.begin(), items.end(), Room(items.size()));
        Commit(items.size());
    }

    // Once the frame is done with it: lets go of room far beyond what this frame and those before it needed.
    void Settle() {
        if (_room.OutgrownBy(_most * sizeof(T))) {
            MoveTo(gpu::RoomFor(_most * sizeof(T)) / sizeof(T));
        }
        _most = _size;
    }

private:
    void MoveTo(size_t capacity) {
        auto items = std::make_unique_for_overwrite<T[]>(capacity);
        std::copy_n(_items.get(), _size, items.get());
        _items = std::move(items);
        _capacity = capacity;
        _room.Capacity = capacity * sizeof(T);
        _room.SmallUses = 0;
    }

    std::unique_ptr<T[]> _items;
    size_t _capacity = 0;
    size_t _size = 0;
    size_t _most = 0; // the most held since the last Settle
    gpu::Room _room;
};

} // namespace gm

#pragma once

#include <cstddef>

namespace gm::gpu {

// The storage of something refilled every frame. It keeps room for busier frames, but not for good: the planet's frames
// need tens of MiB, which the garage after it would otherwise keep.
struct Room {
    size_t Capacity = 0; // bytes
    int SmallUses = 0;   // in a row, each needing less than a quarter of it
    int Round = 0;       // the scene that last used it (gpu::Round)

    // Whether the room is far larger than `size` bytes, and has been so for a while or is so in the first frame of a
    // new scene.
    bool OutgrownBy(size_t size);
};

// The room to make for `size` bytes: half as much again, or beyond a MiB an eighth, which the frames never fill.
size_t RoomFor(size_t size);

} // namespace gm::gpu

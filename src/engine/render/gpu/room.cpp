#include "engine/render/gpu/room.h"

#include <utility>

#include "engine/render/gpu/context.h"

namespace gm::gpu {
namespace {

// Room kept for busier frames is given back once the frames have needed less than a quarter of it this many times in
// a row, or at once by the first frame of a new scene that does.
constexpr int kUsesBeforeShrinking = 120;
constexpr size_t kRoomAlwaysKept = 256 * 1024; // bytes
constexpr size_t kLargeRoom = 1024 * 1024;     // bytes

} // namespace

bool Room::OutgrownBy(size_t size) {
    const bool small = Capacity > kRoomAlwaysKept && size < Capacity / 4;
    const bool newScene = std::exchange(Round, gpu::Round()) != gpu::Round();
    SmallUses = small ? SmallUses + 1 : 0;
    return small && (newScene || SmallUses >= kUsesBeforeShrinking);
}

size_t RoomFor(size_t size) {
    return size + (size > kLargeRoom ? size / 8 : size / 2);
}

} // namespace gm::gpu

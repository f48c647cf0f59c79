#pragma once

#include <cstdint>

namespace gm {

struct SoundEventDescription;

enum class SoundBus { Music, MusicOverlay, Sfx, Ui, None };

// Names a parameter of an event; look it up with SoundEventDescription::FindParameter. The default names nothing.
struct SoundParameterId {
    uint32_t Hash = 0;

    bool IsValid() const { return Hash != 0; }
    bool operator==(const SoundParameterId&) const = default;
};

// Names one playing of an event. Never reused, so it is safe to keep after the sound has ended.
enum class SoundHandle : uint64_t { None = 0 };

} // namespace gm

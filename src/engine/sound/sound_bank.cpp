/*
 * Event descriptions sit in a deque and are reached through a map from path to position. Parameter
 * ids are not stored: they are hashes of names, worked out again on each lookup.
 */
#include "engine/sound/sound_bank.h"

#include <stdexcept>

namespace gm {
namespace {

// FNV-1a, with the low bit set so that no name gives the invalid id.
SoundParameterId IdOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char letter : name) {
        hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    }
    return {hash | 1u};
}

} // namespace

SoundParameterId SoundEventDescription::FindParameter(std::string_view name) const {
    const SoundParameterId id = IdOf(name);
    return IndexOf(id) >= 0 ? id : SoundParameterId{};
}

int SoundEventDescription::IndexOf(SoundParameterId id) const {
    for (size_t i = 0; i < Parameters.size(); ++i) {
        // Names are matched by hash alone, so of two names with the same id the earlier one in
        // Parameters is found.
        if (IdOf(Parameters[i].Name) == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

SoundEventDescription& SoundBank::Add(std::string_view path) {
    // The duplicate test comes before the deque grows, so a refused path leaves the bank as it
    // was. The stored position is the one the new event is about to take.
    if (!_indexByPath.emplace(path, _events.size()).second) {
        throw std::invalid_argument("The sound bank already has " + std::string(path));
    }
    SoundEventDescription& event = _events.emplace_back();
    event.Path = path;
    return event;
}

const SoundEventDescription* SoundBank::Find(std::string_view path) const {
    const auto found = _indexByPath.find(path);
    return found == _indexByPath.end() ? nullptr : &_events[found->second];
}

} // namespace gm

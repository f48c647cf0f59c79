#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gm {

// The number that stands for the name of a parameter or a state (FNV-1a).
constexpr int AnimatorHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(hash);
}

// A parameter or a state, given by name or by hash.
struct AnimId {
    constexpr AnimId(int hash) : Hash(hash) {}
    constexpr AnimId(const char* name) : Hash(AnimatorHash(name)) {}
    constexpr AnimId(std::string_view name) : Hash(AnimatorHash(name)) {}
    AnimId(const std::string& name) : Hash(AnimatorHash(name)) {}

    constexpr bool operator==(const AnimId&) const = default;

    int Hash;
};

// As a transition's origin: from whichever state is playing.
inline constexpr AnimId kAnyState = "*";

} // namespace gm

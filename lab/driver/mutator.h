#pragma once

#include "engine/math/random.h"

#include <string>

namespace gm {

// Damages a text the ways that disks, editors and cheaters do: flipped bytes, lost and doubled spans, a cut-off end,
// and numbers swapped for ones at the edge of what their type holds.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : _random(seed) {}

    // One to four damages, each drawn at random.
    std::string Mutate(std::string text);

private:
    void FlipBytes(std::string& text);
    void DropSpan(std::string& text);
    void DoubleSpan(std::string& text);
    void CutEnd(std::string& text);
    void InsertJunk(std::string& text);
    void SwapNumber(std::string& text);

    size_t AnyPlace(const std::string& text);

    RandomStream _random;
};

} // namespace gm

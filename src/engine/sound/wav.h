#pragma once

#include "engine/sound/sound_bank.h"

namespace gm {

// Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::string& path, const SoundSamples& samples);

} // namespace gm

#pragma once

namespace gm {

class SoundBank;

// Every sound of the game, under the paths of sound_paths.h.
const SoundBank& GameSounds();

} // namespace gm

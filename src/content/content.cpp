#include "content/content.h"

#include "content/sounds/game_sounds.h"
#include "engine/sound/sound.h"

namespace gm {

void RegisterContent() {
    // One line for each family of content.
    Sound::SetBank(GameSounds());
}

} // namespace gm

/*
 * Gives a released back key to the first caller in a frame, by consuming Escape.
 */
#include "gameplay/game/widgets/back_key.h"

#include "engine/input/input.h"

namespace gm {

bool TakeBackKey() {
    if (!Input::BackReleased())
        return false;
    Input::Consume(Key::Escape);
    return true;
}

} // namespace gm

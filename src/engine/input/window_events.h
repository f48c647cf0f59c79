#pragma once

union SDL_Event;

namespace gm {

// Hands a window event to `Input`, if it is a key, the mouse, a finger or a loss of focus.
void FeedInput(const SDL_Event& event);

} // namespace gm

/*
 * Draws a random length in Begin and adds up frame times in Count until that length is passed.
 */
#include "gameplay/audio/sound_pause.h"

#include "gameplay/level/level_controller.h"

namespace gm {

void SoundPause::Begin(float minSeconds, float maxSeconds) {
    _seconds = Random().Range(minSeconds, maxSeconds);
    _isOver = false;
}

void SoundPause::Count() {
    if (_isOver || !Level_Controller::IsGamePlay)
        return;
    _counted += Time::Delta();
    if (_counted > _seconds) {
        // Cleared here and not in Begin, so calling Begin during a pause keeps the time already
        // counted.
        _counted = 0;
        _isOver = true;
    }
}

} // namespace gm

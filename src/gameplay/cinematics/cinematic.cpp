#include "gameplay/cinematics/cinematic.h"

namespace gm {

void Cinematic::Init(Action<> onCinematicEnd) {
    _onCinematicEnd = std::move(onCinematicEnd);
    Unbuilt("Cinematic::Init");
}

void Cinematic::OnCinematicEnd() {
    _isEndCinematic = true;
    if (_onCinematicEnd)
        _onCinematicEnd();
}

} // namespace gm

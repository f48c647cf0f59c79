#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace gm {

class Animator;

// A scene that an animator plays, and that says when it is over.
class Cinematic : public Component {
public:
    Ref<Animator> animator;

    // `onCinematicEnd` may be empty.
    virtual void Init(Action<> onCinematicEnd);
    virtual void OnCinematicEnd();
    bool IsEndCinematic() const { return _isEndCinematic; }

protected:
    Action<> _onCinematicEnd;
    bool _isEndCinematic = false;
};

} // namespace gm

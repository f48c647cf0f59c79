#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace gm {

class Animator;
class CinematicStateBehaviour;

// A scene that an animator plays, and that says when it is over: its last state carries a CinematicStateBehaviour.
class Cinematic : public Component {
public:
    Ref<Animator> animator;

    // `onCinematicEnd` may be empty.
    virtual void Init(Action<> onCinematicEnd);
    virtual void OnCinematicEnd();
    bool IsEndCinematic() const { return _isEndCinematic; }

protected:
    void OnStart() override;
    void TakeBehaviour();

    Action<> _onCinematicEnd;
    bool _isEndCinematic = false;

private:
    Ref<CinematicStateBehaviour> _cinematicStateBehaviour;
};

} // namespace gm

#pragma once

#include "engine/scene/scene_singleton.h"
#include "gameplay/cinematics/cinematic.h"

namespace gm {

class CinematicStateBehaviourGatorRelease;

// The film of a replay scene that the cinema adds to the map.
class CinematicForCinema : public SceneSingleton<CinematicForCinema, Cinematic> {};

// A replay in which the gator breaks out: its cage goes when the animator leaves the gator's state.
class CinematicGatorRelease : public CinematicForCinema {
public:
    Ref<Node> gatorGO;

    void Init(Action<> onCinematicEnd) override;
    void OnCinematicEnd() override;
    void DestroyGO();

protected:
    void OnStart() override;

private:
    void TakeGatorBehaviour();

    Ref<CinematicStateBehaviourGatorRelease> _cinematicStateBehaviourGator;
};

} // namespace gm

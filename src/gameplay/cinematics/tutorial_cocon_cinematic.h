#pragma once

#include "engine/math/vec.h"
#include "gameplay/cinematics/cinematic.h"

namespace gm {

// Shows, at the start of the first level, how a civil car eaten by an alien becomes a cocoon and hatches an enemy. The
// level's two enemies are parked out of sight while it plays.
class Tutorial_CoconCinematic : public Cinematic {
public:
    static constexpr Vec3 kParkEnemy1{105, 0, 80};
    static constexpr Vec3 kParkEnemy2{105, 0, 85};

    RefList<Node> ListToOFF;  // entries may be empty
    Ref<Node> Enemy1, Enemy2; // when neither is set, the level's two enemies nearest the film

    // False when it has been seen before.
    bool TryPlayCinematic();
    // The end, also the skip.
    void OnCinematicEnd() override;

private:
    void TakeNearestEnemies();

    Vec3 _posEnemy1, _posEnemy2;
};

} // namespace gm

/*
 * Names the events that the player's, enemies' and civil cars have sounds for.
 */
#pragma once

namespace gm {

struct CarSoundEvents {
    enum class PlayerEvents { Win, Lose, Startup };
    enum class EnemyEvents { Idle, Dead, Attack, TurboBite };
    enum class CivilEvents { Idle, Dead };
};

} // namespace gm

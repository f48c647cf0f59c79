#pragma once

#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace gm {

class Car;
class Car_Player;
class CivilGenerator;
class EnemyGenerator;
class HUD_Controller;
class HUD_Facade;
class Light;
class Revive_Level;

// Runs a level from its start to its end.
class Level_Controller : public Component {
public:
    // False during the countdown, a pause, the revive offer and after the end.
    static inline Global<bool> IsGamePlay;
    // False during a slow-motion approach, when the player's car only coasts.
    static inline Global<bool> IsPlayerCanTakeDmg{true};

    Ref<Car_Player> Player;
    Ref<EnemyGenerator> Enemy_Generator;
    Ref<CivilGenerator> Civil_Generator;
    Ref<Revive_Level> Revive;
    Ref<HUD_Facade> HUD;
    Ref<Light> CentralLight;

    // Both are null outside a level.
    static Ref<Level_Controller> Instance();
    static Ref<HUD_Controller> PlayPanel();

    // Looks among the enemies, then the civil cars, then at the player. `instanceID` is that of the car's node.
    bool TryGetCarByInstanceID(int instanceID, Ref<Car>& car, bool isCheckEnemy, bool isCheckCivil, bool isCheckPlayer);

    // The intensity of the light named "Directional Light".
    float GetLightStart();
    void LightCheng(float intensity);

    // What the cars report.
    void Action_UseBomb() { _isUsedBomb = true; }
    void Action_SetDamageToPlayer() { _isPlayerWasDamaged = true; }
    void Action_EnemyKilledByPlayer(Node& carEnemyGO);
    void Action_CivilKilledByPlayer(Node& carCivilGO);
    void Action_CivilKilledByEnemy(Node& carCivilGO);
    void Action_EnemyKilled_ByPlayer_ByMegaBite() { ++_killedCount_Enemies_ByPlayer_ByMegaBite; }
    void Action_EnemyKilled_ByPlayer_ByBombs() { ++_killedCount_Enemies_ByPlayer_ByBombs; }
    void Action_EnemyKilled_ByPlayer_ByGun() { ++_killedCount_Enemies_ByPlayer_ByGuns; }

    // This run so far.
    int _killedCount_Enemies_ByPlayer = 0;
    int _killedCount_Civils_ByPlayer = 0;
    int _killedCount_Enemies_ByPlayer_ByMegaBite = 0;
    int _killedCount_Enemies_ByPlayer_ByBombs = 0;
    int _killedCount_Enemies_ByPlayer_ByGuns = 0;
    bool _isUsedBomb = false;
    bool _isPlayerWasDamaged = false;

private:
    Ref<Light> MainLight();

    static inline Ref<Level_Controller> _instance;
};

} // namespace gm

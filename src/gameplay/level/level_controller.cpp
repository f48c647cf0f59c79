#include "gameplay/level/level_controller.h"

#include "engine/render/light.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

Ref<Level_Controller> Level_Controller::Instance() {
    if (!_instance)
        _instance = FindComponent<Level_Controller>();
    return _instance;
}

Ref<HUD_Controller> Level_Controller::PlayPanel() {
    const Ref<Level_Controller> level = Instance();
    return level && level->HUD ? level->HUD->HUD : nullptr;
}

bool Level_Controller::TryGetCarByInstanceID(int instanceID, Ref<Car>& car, bool isCheckEnemy, bool isCheckCivil,
                                             bool isCheckPlayer) {
    if (isCheckEnemy && Enemy_Generator && Enemy_Generator->TryGetCarEnemyByInstanceID(instanceID, car))
        return true;
    if (isCheckCivil && Civil_Generator && Civil_Generator->TryGetCarCivilByInstanceID(instanceID, car))
        return true;
    car = isCheckPlayer && Player && Player->node().InstanceId() == instanceID ? Player : nullptr;
    return bool(car);
}

Ref<Light> Level_Controller::MainLight() {
    if (CentralLight)
        return CentralLight;
    for (const Ref<Light>& light : FindComponents<Light>()) {
        if (light->node().Name() == "Directional Light")
            CentralLight = light;
    }
    return CentralLight;
}

float Level_Controller::GetLightStart() {
    return MainLight()->Intensity;
}

void Level_Controller::LightCheng(float intensity) {
    MainLight()->Intensity = intensity;
}

void Level_Controller::Action_EnemyKilledByPlayer(Node&) {
    ++_killedCount_Enemies_ByPlayer;
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::KillEnemies, 1);
}

void Level_Controller::Action_CivilKilledByPlayer(Node&) {
    ++_killedCount_Civils_ByPlayer;
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::KillCivils, 1);
}

void Level_Controller::Action_CivilKilledByEnemy(Node&) {
    Unbuilt("Level_Controller::Action_CivilKilledByEnemy");
}

void Level_Controller::OnCreate() {}
void Level_Controller::OnEnable() {}
void Level_Controller::OnDisable() {}
void Level_Controller::OnStart() {}
void Level_Controller::OnFrame() {}
void Level_Controller::OnAppFocus(bool) {}

} // namespace gm

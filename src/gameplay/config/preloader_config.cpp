/*
 * Makes the loading screen's models: each getter picks a template path from the config and hands
 * it to CreateModel, which loads and instantiates it.
 */
#include "gameplay/config/preloader_config.h"

#include "engine/scene/template.h"
#include "gameplay/config/lookup.h"

namespace gm {
namespace {

Ref<Node> CreateModel(std::string_view path) {
    const Template model = Templates::Load(path);
    return model ? &model.Instantiate() : nullptr;
}

} // namespace

Ref<Node> PreloaderConfig::GetPlayerCar(int id) const {
    // kAnyCar draws at random and throws on an empty list; any other id without a match ends in
    // null.
    const Car* car = id == kAnyCar ? &RandomEntry(PlayerCars) : FindFirst(PlayerCars, &Car::ID, id);
    return car ? CreateModel(car->Path) : nullptr;
}

Ref<Node> PreloaderConfig::GetEnemyCar() const {
    return CreateModel(RandomEntry(EnemyCars).Path);
}

Ref<Node> PreloaderConfig::GetLaunchPad() const {
    return CreateModel(LaunchPad_Path);
}

} // namespace gm

#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/ref.h"

namespace gm {

class Node;

// The models of the loading screen.
struct PreloaderConfig {
    struct Car {
        std::string Path = "Preloader/";
        int ID = 0;

        GM_MEMBERS(Path, ID);
    };

    static constexpr int kAnyCar = -1;

    std::vector<Car> PlayerCars;
    std::vector<Car> EnemyCars;
    std::string LaunchPad_Path = "Preloader/";

    GM_MEMBERS(PlayerCars, EnemyCars, LaunchPad_Path);

    static PreloaderConfig& instance();

    // Each makes a new model at the root of the scene; null when there is no such template.
    Ref<Node> GetPlayerCar(int id) const;
    Ref<Node> GetEnemyCar() const;
    Ref<Node> GetLaunchPad() const;

private:
    static constexpr const char* ISNSettingsAssetName = "Preloader_Config";
};

} // namespace gm

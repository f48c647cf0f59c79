#pragma once

#include "engine/scene/node.h"

namespace gm {

class Car_Enemy;
class Car_Player;
class Level_Controller;
class SoundListener;

// Stands in for a level's flow on a proving ground: no countdown, missions, waves or HUD. The level controller is there
// only to be asked things, and stays disabled.
class TestDrive : public Component {
public:
    explicit TestDrive(Level_Controller& level);

    // With a rig, it starts by itself: the saved car at this node, the scene's enemies in play, and the rig following.
    Ref<Node> CameraRig;
    Ref<SoundListener> Listener;

    // Builds that car with its saved stats and equipment, makes it the current one, and starts play.
    Car_Player& StartWith(int carId, Vec3 position, Quat rotation);
    // Puts an enemy into play until it dies.
    void Enlist(Car_Enemy& enemy);

    // Equip the driven car as the garage would: 1 to 8 mount a pair of rams, 0 takes them off; F1 to F6 put a gadget in
    // its first slot, F7 empties it.
    void EquipRams(int id);
    void EquipGadget(int id);

private:
    void OnStart() override;
    void OnFrame() override;
    Routine SwitchOnGadgets();
    void OnLateFrame() override;
    void OnDisable() override;

    Ref<Level_Controller> _level;
};

} // namespace gm

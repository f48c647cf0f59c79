#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;
class Picture;

// The rocket on the planet: whole until the cinematic wrecks it, then a wreck that wears the parts already installed
// on the launch pad, and whole again once every part is back.
class Map_LaunchPad : public Component {
public:
    struct Part {
        int id = 0;
        Ref<Node> partGO;
    };

    Ref<Node> destroyedRocketGO, restoredRocketGO;
    std::vector<Part> parts;

    const Part* GetPartByID(int id) const;

private:
    void OnEnable() override;
};

// The way to the launch pad, with a marker while a found part waits to be installed.
class Map_RocketButton : public Component {
public:
    Ref<Node> Marker;
    Ref<Node> mapRocketTransform; // the rig's rotation that centres the rocket

    void ReInitMarker();

private:
    void OnCreate() override;
};

// Shows a rocket part the first time the map finds it found.
class Map_UI_RocketPart_Presentation : public Component {
public:
    Ref<Animator> Part_Presentation; // trigger "is_ON" plays it
    Ref<Picture> Ico;

    void Show(int id);
};

} // namespace gm

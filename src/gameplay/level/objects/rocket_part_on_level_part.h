#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;

// The place where a level hides its part of the rocket.
class RocketPartOnLevel_Part : public Component {
public:
    struct Part {
        int ID = 0;
        Ref<Node> Part_Obj;
    };

    std::vector<Part> Parts;
    Ref<Animator> GFX_Animator; // "is_PICKUP"

    void Init(int id);
    void OffAll();
    void Collect();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    int _partID = -1;
};

} // namespace gm

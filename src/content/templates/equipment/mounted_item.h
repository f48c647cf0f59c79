#pragma once

#include "content/kit/model/model.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"

namespace gm {

class Car_Gadget;
class ParticleSystem;

// Dresses a gadget or a ram: its model, and an animator on its root that unfolds it while "is_ON" is set.
class MountedItem {
public:
    MountedItem(Car_Gadget& rules, const models::Model& model, float scale);

    Node& art() const { return _art; }
    Node& Part(std::string_view name) const { return models::PartOf(_art, name); }

    // A clip that loops for ever.
    AnimState& Always();
    // A clip that plays when the item does its work, and again for as long as that goes on.
    AnimState& WhenUsed(float seconds);
    // Two clips: one from when the parameter is set, the other from when it is cleared again.
    struct Phases {
        AnimState &Begin, &End;
    };
    Phases While(AnimId parameter);

    // Makes a clip play a sound, or an effect that ends by itself, each time it begins.
    void Sounding(AnimState& clip, sounds::Path sound) const;
    static void Showing(AnimState& clip, ParticleSystem& effect);
    // An endless effect that streams only during the clip of WhenUsed.
    void StreamWhenUsed(ParticleSystem& effect);

private:
    Car_Gadget& _rules;
    Node& _art;
    Animator& _animator;
};

void RegisterGadgets();
void RegisterRams();

} // namespace gm

/*
 * Adds a child node turned to `euler`, gives it a Light and a DirectionLightController, and
 * returns it.
 */
#include "content/scenes/sun.h"

#include "engine/render/light.h"
#include "gameplay/map/settings/abstract_setting.h"

namespace gm {

Node& AddSun(Node& parent, std::string name, Vec3 euler) {
    Node& sun = parent.AddChild(std::move(name));
    sun.SetLocalEuler(euler);
    sun.Add<Light>();
    sun.Add<DirectionLightController>();
    return sun;
}

} // namespace gm

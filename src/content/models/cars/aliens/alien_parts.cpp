/*
 * Gives a set of jaws the alien mouth colours, and draws eyes, stalked eyes and glowing pods
 * through the caller's Builder. EyeOnStalk ends in AlienEye, and the pod made from one radius goes
 * through the one made from three.
 */
#include "content/models/cars/aliens/alien_parts.h"

namespace gm::models::cars {

Jaws AlienJaws(Jaws jaws) {
    jaws.Mouth = kAlienMouth;
    jaws.Bolted = false;
    return jaws;
}

void AlienEye(Builder& m, Vec3 position, float radius, Color lid, bool hasBrow) {
    Eye eye{.Position = position,
            .Radius = radius,
            .Lid = lid,
            .Iris = Color::Hex(0xFF2F7D),
            .White = Color::Hex(0xE2FF5C),
            .Slit = true,
            .LookDown = 17,
            .LidLift = 26,
            .HasBrow = hasBrow};
    // The test is exact, so a middle eye needs x = 0, not a value near it.
    if (position.x == 0)
        eye.Yaw = eye.Slant = 0;
    DrawEye(m, eye);
}

void EyeOnStalk(Builder& m, Vec3 root, Vec3 position, float radius, Color skin) {
    m.Part(part::kSway, At(root), [&] {
        // The part's origin is the root, so the eye goes at the difference: root {0.3, 0.5, 0.7}
        // and position {0.82, 1.3, 1} give {0.52, 0.8, 0.3}.
        const Vec3 reach = position - root;
        m.Tube({{}, {reach.x * 0.75f, reach.y * 0.55f, 0}, reach}, radius * 0.33f, skin).Density(0.8f);
        AlienEye(m, reach, radius, skin, false);
    });
}

Shape& Pod(Builder& m, Vec3 radii, Color color) {
    return m.Sphere(radii, color).Glow(0.6f).FootShade(0.4f);
}

Shape& Pod(Builder& m, float radius, Color color) {
    return Pod(m, Vec3::One * radius, color);
}

} // namespace gm::models::cars

#pragma once

#include <cmath>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace gm::models {

inline float SinDeg(float degrees) {
    return std::sin(degrees * kDegToRad);
}
inline float CosDeg(float degrees) {
    return std::cos(degrees * kDegToRad);
}

// Chainable placing, shared by poses and shapes. Whatever the order of the calls, a thing is first scaled, then turned,
// then moved; several turns apply in the order written.
template <class Self>
struct Placed {
    Vec3 Position;
    Quat Rotation;
    Vec3 Stretch{1, 1, 1};

    Self& At(Vec3 position) {
        Position = position;
        return self();
    }
    Self& At(float x, float y, float z) { return At({x, y, z}); }

    Self& Turn(Quat rotation) {
        Rotation = rotation * Rotation;
        return self();
    }
    // Degrees: +pitch lowers the nose, +yaw turns right, +roll lifts the right side.
    Self& Turn(float pitch, float yaw, float roll) { return Turn(Quat::Euler(pitch, yaw, roll)); }
    // Round shapes stand on the Y axis; these lay them along another.
    Self& AlongX() { return Turn(0, 0, -90); }
    Self& AlongZ() { return Turn(90, 0, 0); }
    Self& Along(Vec3 direction) { return AlongZ().Turn(Quat::LookRotation(direction)); }

    Self& Scale(float x, float y, float z) {
        Stretch = {Stretch.x * x, Stretch.y * y, Stretch.z * z};
        return self();
    }
    Self& Scale(float factor) { return Scale(factor, factor, factor); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

struct Pose : Placed<Pose> {};

// Each starts a pose: At(0, 1, 0).Turn(0, 90, 0).Scale(2).
inline Pose At(Vec3 position) {
    return Pose().At(position);
}
inline Pose At(float x, float y, float z) {
    return Pose().At(x, y, z);
}
inline Pose Turn(float pitch, float yaw, float roll) {
    return Pose().Turn(pitch, yaw, roll);
}
inline Pose Scale(float factor) {
    return Pose().Scale(factor);
}

// A space inside a model. Unlike a pose it may be mirrored or sheared.
struct Frame {
    Vec3 Origin;
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Ahead{0, 0, 1};

    Vec3 Direction(Vec3 local) const { return Right * local.x + Up * local.y + Ahead * local.z; }
    Vec3 Point(Vec3 local) const { return Origin + Direction(local); }
    float Volume() const { return Dot(Cross(Right, Up), Ahead); }
    bool IsMirrored() const { return Volume() < 0; }

    template <class Self>
    Frame Enter(const Placed<Self>& pose) const {
        const auto axis = [&](Vec3 local) { return Direction(pose.Rotation * local); };
        return {Point(pose.Position), axis({pose.Stretch.x, 0, 0}), axis({0, pose.Stretch.y, 0}),
                axis({0, 0, pose.Stretch.z})};
    }
};

} // namespace gm::models

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/effects/effects.h"
#include "content/kit/model/builder.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace gm::films {

// One key of the camera's path: where it stands and what it looks at, in the film's space, `Time` seconds in.
struct CameraKey {
    float Time;
    Vec3 Eye;
    Vec3 Look;
    Ease Arrive = Ease::InOut;
};

// One key of an actor's way: its place on the ground and its heading, in degrees from +Z toward +X.
struct Mark {
    float Time;
    Vec3 At;
    float Yaw = 0;
    Ease Arrive = Ease::InOut;
};

// A short film staged below `root`: a camera, actors, effects and sounds on one clip. The clip starts at once, or on
// `startBool` when one is given, and its last state carries the end signal, `Length` seconds in.
class Film {
public:
    // Without `signalsEnd` the clip just holds at its end, for films whose owner listens to events instead.
    Film(Node& root, float length, std::string_view startBool = {}, bool signalsEnd = true);

    Node& root() { return _root; }
    Animator& animator() { return *_animator; }
    AnimState& clip() { return *_clip; }
    Node& camera() { return *_camera; }
    float Length() const { return _length; }

    void CameraPath(const std::vector<CameraKey>& keys);
    // A shake of the camera, `strength` units, from `time` for `seconds`.
    void Shake(float time, float seconds, float strength);

    // An actor from a template (such as "Enemies/art/nipper"), standing at its first mark.
    Node& Actor(std::string_view name, std::string_view templatePath, const std::vector<Mark>& marks);
    // The same for a model drawn here.
    Node& Prop(std::string_view name, models::ModelFunction model, const std::vector<Mark>& marks, float scale = 1);
    void Walk(Node& actor, const std::vector<Mark>& marks);
    // Off until `from`, on after it, and off again at `to` when that is not 0.
    void Appear(Node& node, float from, float to = 0);
    // A squash and a stretch, as a car lands or takes a blow.
    void Bounce(Node& actor, float time, float strength = 0.18f);
    // Opens the jaw of a car model that has one.
    void Bite(Node& actor, float time);

    // A one-off effect and a sound that come on at `time`, at a point of `parent`.
    void Burst(Node& parent, Vec3 local, float time, effects::Effect effect, std::string_view sound = {});
    void Cue(Node& parent, float time, std::string_view sound, float to = 0);

private:
    Node& _root;
    Animator* _animator;
    AnimState* _clip;
    Node* _camera;
    Node* _shaker;
    float _length;
    int _cues = 0;
};

// The turn that looks from `eye` at `target`, in degrees.
Vec3 LookAngles(Vec3 eye, Vec3 target);

} // namespace gm::films

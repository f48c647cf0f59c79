/*
 * Builds a short film as one animator clip: the constructor makes the clip and its camera rig, and
 * the other methods add nodes below the root and write their timed keys into that same clip. Times
 * are seconds from the clip's start, whichever method takes them. A Film is only the builder, so
 * it may go out of scope once the staging is done: the nodes, the animator and the keys stay with
 * the root and play without it.
 */
#include "content/cinematics/film.h"

#include "content/kit/model/model.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/cinematics/cinematic_state_behaviour.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm::films {
namespace {

constexpr float kFieldOfView = 40;  // closer than play's, as the cars act
constexpr int kFilmCameraDepth = 5; // above the level's camera, which the film switches off anyway

// Yaws that turn the short way from the key before.
float NearestYaw(float yaw, float before) {
    // A key at -170 after one at 170 becomes 190, a turn of 20 degrees instead of 340. Differences
    // of up to 180 either way stay as they are, so a key can't ask for more than half a circle.
    while (yaw - before > 180)
        yaw -= 360;
    while (yaw - before < -180)
        yaw += 360;
    return yaw;
}

} // namespace

// Pitch comes from the drop against the flat distance, positive when looking down, and yaw is 0
// along +Z and 90 along +X. From {0, 3, 0} to {0, 0, 3} the drop and the distance are both 3,
// which gives a pitch of 45 and a yaw of 0.
Vec3 LookAngles(Vec3 eye, Vec3 target) {
    const Vec3 way = target - eye;
    const float flat = std::sqrt(way.x * way.x + way.z * way.z);
    return {std::atan2(-way.y, flat) * kRadToDeg, std::atan2(way.x, way.z) * kRadToDeg, 0};
}

Film::Film(Node& root, float length, std::string_view startBool, bool signalsEnd) : _root(root), _length(length) {
    _animator = &root.Add<Animator>();
    // Without a name there is no idle state, so "film" is the first state the animator gets and
    // the one it begins in.
    const bool waits = !startBool.empty();
    if (waits)
        _animator->AddState("idle");
    _clip = &_animator->AddState("film");
    _clip->Lasting(length);
    if (waits)
        _animator->AddTransition("idle", "film").When(AnimId(startBool));
    if (signalsEnd) {
        AnimState& end = _animator->AddState("end");
        end.AddBehaviour<CinematicStateBehaviour>();
        end.KeepPose();
        _animator->AddTransition("film", "end").AtEnd();
    }

    // Two nested nodes, because two sets of keys move the view: the path moves the camera and a
    // shake moves the rig around it. The offsets add up and neither overwrites the other.
    _shaker = &root.AddChild("camera_rig");
    _camera = &_shaker->AddChild("camera");
    Camera& lens = _camera->Add<Camera>();
    lens.FieldOfView = kFieldOfView;
    lens.Depth = kFilmCameraDepth;
    // Only while the film runs, so that a film waiting for its moment takes no view.
    _shaker->SetActive(false);
    _clip->Show(*_shaker);
}

void Film::CameraPath(const std::vector<CameraKey>& keys) {
    AnimKeys<Vec3> places, turns;
    float yaw = 0;
    for (const CameraKey& key : keys) {
        Vec3 angles = LookAngles(key.Eye, key.Look);
        // Each yaw is unwound against the already unwound one before it, so a camera that circles
        // its target runs on past 180 without swinging back.
        angles.y = yaw = NearestYaw(angles.y, yaw);
        places.push_back({key.Time, key.Eye, key.Arrive});
        turns.push_back({key.Time, angles, key.Arrive});
    }
    _clip->Move(*_camera, places).Turn(*_camera, turns);
}

// The jolts change sides and fade evenly. At strength 0.5 the first goes 0.4375 one way and the
// second 0.375 the other, and the eighth has faded to 0, which puts the rig back on its place.
void Film::Shake(float time, float seconds, float strength) {
    AnimKeys<Vec3> keys{{time, {}}};
    constexpr int kJolts = 8;
    for (int i = 1; i <= kJolts; ++i) {
        const float fade = 1 - float(i) / kJolts;
        const float side = (i % 2 ? 1.f : -1.f) * strength * fade;
        keys.push_back({time + seconds * i / kJolts, {side, -side * 0.6f, 0}});
    }
    _clip->Move(*_shaker, keys);
}

Node& Film::Actor(std::string_view name, std::string_view templatePath, const std::vector<Mark>& marks) {
    Node& actor = _root.AddChild(std::string(name));
    Templates::Load(templatePath).Instantiate(actor);
    Walk(actor, marks);
    return actor;
}

Node& Film::Prop(std::string_view name, models::ModelFunction model, const std::vector<Mark>& marks, float scale) {
    Node& prop = _root.AddChild(std::string(name));
    // The scale goes on the model alone, so children hung on the prop and the marks keep the
    // film's own units.
    models::Add(prop, "model", model, models::Detail::Fine).SetLocalScale(Vec3::One * scale);
    Walk(prop, marks);
    return prop;
}

void Film::Walk(Node& actor, const std::vector<Mark>& marks) {
    if (marks.empty())
        return;
    AnimKeys<Vec3> places, turns;
    // Starting from the first mark's own yaw leaves that mark untouched; only later ones are
    // unwound.
    float yaw = marks.front().Yaw;
    for (const Mark& mark : marks) {
        yaw = NearestYaw(mark.Yaw, yaw);
        places.push_back({mark.Time, mark.At, mark.Arrive});
        turns.push_back({mark.Time, {0, yaw, 0}, mark.Arrive});
    }
    _clip->Move(actor, places).Turn(actor, turns);
}

void Film::Appear(Node& node, float from, float to) {
    // The state is also set outright, since a film still waiting in "idle" has not played the key
    // at 0.
    node.SetActive(from <= 0);
    AnimKeys<bool> keys{{0, from <= 0}};
    if (from > 0)
        keys.push_back({from, true});
    if (to > 0)
        keys.push_back({to, false});
    _clip->Switch(node, keys);
}

void Film::Bounce(Node& actor, float time, float strength) {
    // The first child is squashed when there is one, which leaves the actor's own scale free for
    // other keys. At 0.18 the body is 1.18 wide and 0.82 high after 0.08 s, and it has its shape
    // back after half a second.
    Node& body = actor.Children().empty() ? actor : *actor.Children().front();
    _clip->Stretch(body, {{time, Vec3::One},
                          {time + 0.08f, {1 + strength, 1 - strength, 1 + strength}, Ease::Out},
                          {time + 0.3f, {1 - strength * 0.4f, 1 + strength * 0.5f, 1 - strength * 0.4f}, Ease::InOut},
                          {time + 0.5f, Vec3::One, Ease::Out}});
}

void Film::Bite(Node& actor, float time) {
    // The callback runs long after this method returns, so it holds a Ref and checks it: an actor
    // that is gone by then, or has no animator, just doesn't bite.
    Ref<Node> target = actor;
    _clip->At(time, [target] {
        if (!target)
            return;
        if (const Ref<Animator> jaws = target->GetInChildren<Animator>())
            jaws->SetTrigger(tutorial_anim::kIsVoice01);
    });
}

void Film::Burst(Node& parent, Vec3 local, float time, effects::Effect effect, std::string_view sound) {
    // Burst and Cue share the one counter, so no two nodes they add get the same number.
    Node& burst = parent.AddChild("burst_" + std::to_string(++_cues), local);
    effect(burst);
    if (!sound.empty())
        burst.Add<SoundEmitter>(std::string(sound));
    Appear(burst, time, time + 2.5f);
}

void Film::Cue(Node& parent, float time, std::string_view sound, float to) {
    Node& cue = parent.AddChild("sound_" + std::to_string(++_cues));
    cue.Add<SoundEmitter>(std::string(sound));
    Appear(cue, time, to);
}

} // namespace gm::films

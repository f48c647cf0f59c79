/*
 * Steers shots toward a target by a limited turn, and looks after a trail that outlasts its
 * flight. LeaveTrail moves the trail to the shot's parent, so that it no longer follows the shot.
 * The caller must keep the returned node and give it to TakeBackTrail, or the shot flies on
 * without a trail.
 */
#include "gameplay/weapons/guns/projectile.h"

#include "engine/particles/trail_renderer.h"

namespace gm::projectile {
namespace {

constexpr float kTrailSeconds = 1;
constexpr float kBackAlongFlight = 5; // units behind the shot that an impact looks to

} // namespace

void TurnToward(Node& shot, Ref<Node> target, float maxDegrees) {
    if (!target || !target->IsActive())
        return;
    const Vec3 toTarget = target->Position() - shot.Position();
    // At the target's very position there is no direction to look along.
    if (toTarget.Length() <= 0)
        return;
    shot.SetRotation(RotateTowards(shot.Rotation(), Quat::LookRotation(toTarget), maxDegrees));
}

void StartTrail(Node& shot) {
    if (const Ref<TrailRenderer> trail = shot.GetInChildren<TrailRenderer>()) {
        trail->Settings.Lifetime = kTrailSeconds;
        trail->Emitting = true;
    }
}

void EndTrail(Node& shot) {
    if (const Ref<TrailRenderer> trail = shot.GetInChildren<TrailRenderer>(Include::Inactive)) {
        trail->Settings.Lifetime = 0;
        trail->Clear();
    }
}

Ref<Node> LeaveTrail(Node& shot, Vec3 end) {
    const Ref<TrailRenderer> trail = shot.GetInChildren<TrailRenderer>();
    if (!trail)
        return nullptr;
    Node& left = trail->node();
    left.SetParent(shot.Parent());
    left.SetPosition(end); // it lays its last stretch there, then lies still
    return left;
}

void TakeBackTrail(Node& shot, Ref<Node> trail) {
    if (!trail || trail->IsWithin(shot))
        return;
    trail->SetParent(shot, Keep::LocalPose);
    trail->SetLocalPosition({});
    trail->SetLocalRotation(Quat::Identity);
    if (const Ref<TrailRenderer> renderer = trail->Get<TrailRenderer>())
        renderer->Clear();
}

Vec3 BackAlongFlight(const Node& shot, Vec3 contactPoint) {
    // A shot at z 10 flying along +z, with its contact at z 11, gives 10 - 5 - 11 = -6, normalized
    // to -1.
    return (shot.Position() - shot.Forward() * kBackAlongFlight - contactPoint).Normalized();
}

} // namespace gm::projectile

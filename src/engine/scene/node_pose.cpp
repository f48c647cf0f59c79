// A node's pose. The world pose is worked out when it is asked for, and kept until something above moves.

#include "engine/scene/node.h"

namespace gm {

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position)
        MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
    // Compared as given but stored normalized, so the world rotation is built from unit
    // quaternions.
    if (rotation == _localRotation)
        return;
    _localRotation = rotation.Normalized();
    MarkPoseStale();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkPoseStale();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? Rotation() * offset : offset));
}

void Node::Rotate(Vec3 degrees, Space space) {
    // A local turn is multiplied on the right, a world turn on the left.
    if (space == Space::Local)
        SetLocalRotation(_localRotation * Quat::Euler(degrees));
    else
        SetRotation(Quat::Euler(degrees) * Rotation());
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    // Half a turn about Y around x = 1 takes a node from x = 3 to x = -1: the offset 2 becomes -2.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Node::LookAt(Vec3 point, Vec3 up) {
    const Vec3 way = point - Position();
    // At almost no distance there is no direction to face, so the rotation stays.
    if (way.Length() > kTinyLength)
        SetRotation(Quat::LookRotation(way, up));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Undoes the pose from the outermost ancestor inwards: position, rotation, then scale. With
    // local position 1 and scale 2 on an axis, 5 becomes (5 - 1) / 2 = 2. A flattened axis gives
    // 0.
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vec3 local = _localRotation.Inverse() * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

void Node::MarkPoseStale() {
    // Stale already means that everything below is stale too, so the walk can stop. It also means
    // that watchers hear of one move until somebody reads the pose again.
    if (std::exchange(_poseStale, true))
        return;
    for (const auto& child : _children)
        child->MarkPoseStale();
    if (_poseWatched)
        Tell(&Component::OnNodeMoved);
}

void Node::ResolvePose() const {
    _worldMatrix = Mat4::Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // Resolving the parent first keeps the rule that no fresh node lies below a stale one.
        const Node& parent = _parent->Resolved();
        _worldMatrix = parent._worldMatrix * _worldMatrix;
        _worldRotation = parent._worldRotation * _worldRotation;
        _worldScale = parent._worldScale * _worldScale;
    }
    ++_poseVersion;
    _poseStale = false;
}

} // namespace gm

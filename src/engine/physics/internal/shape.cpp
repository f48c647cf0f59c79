/*
 * Keeps a collider's volume, pose and box in step with its node and with the body that owns it.
 * Invalidate only sets flags and queues the shape; Refresh later does the work in a fixed order:
 * owner, volume, pose in the body, then Follow for the world pose. The owner comes first because
 * it decides whether a mesh becomes a hull and what the pose is measured from.
 */
#include "engine/physics/internal/shape.h"

#include "engine/physics/collider.h"
#include "engine/physics/internal/simulation.h"

namespace gm::physics {

namespace {

// Poses are compared after a round trip through world space, which is not exact.
constexpr float kSquaredTolerance = 1e-6f;

// Adds up squared differences, so a shift of 0.002 gives 4e-6 and counts, while 0.0005 gives
// 2.5e-7 and does not.
bool Differ(const btTransform& a, const btTransform& b) {
    float difference = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row)
        difference += a.getBasis()[row].distance2(b.getBasis()[row]);
    return difference > kSquaredTolerance;
}

} // namespace

Shape::Shape(Collider& collider, int serial) : _collider(collider), _serial(serial) {}

Shape::~Shape() {
    LeaveBody();
}

void Shape::Invalidate(Change change) {
    // Change::Pose needs no flag, since Refresh measures the pose each time.
    _reshaped |= change == Change::Geometry;
    _detached |= change == Change::Attachment;
    if (!std::exchange(_queued, true))
        Simulation::Current().Queue(*this);
}

void Shape::Refresh() {
    _queued = false;
    bool changed = std::exchange(_detached, false);
    if (changed)
        Attach();
    if (_anchor)
        _anchor->ReadNode();

    const Vec3 scale = _collider.node().WorldScale();
    if (std::exchange(_reshaped, false) || (scale - _scale).SqrLength() > kSquaredTolerance) {
        BuildVolume(scale);
        changed = true;
    }
    const btTransform poseInBody = MeasurePoseInBody();
    // The stored pose stays as it was, so small shifts add up until they pass the tolerance.
    if (!changed && !Differ(poseInBody, _poseInBody))
        return;

    _poseInBody = poseInBody;
    if (!_trigger)
        _owner->RequestRebuild();
    Follow();
}

void Shape::LeaveBody() {
    if (_owner)
        std::exchange(_owner, nullptr)->Remove(*this);
    // Only after the owner has let go, since the anchor may be that owner.
    _anchor.reset();
}

void Shape::Follow() {
    // There is no volume until the first Refresh has built one.
    if (!_volume)
        return;
    _pose = _owner->Transform() * _poseInBody;
    _volume->Whole().getAabb(_pose, _box.tMins(), _box.tMaxs());
    Simulation::Current().NoteMoved(*this);
}

void Shape::Attach() {
    LeaveBody();
    Node& node = _collider.node();
    _trigger = _collider.IsTrigger();
    // These are copies, so a new layer or trigger setting takes effect only through
    // Change::Attachment.
    _layerBit = MaskOf(node.Layer());
    _layersMet = Simulation::Current().LayersMetBy(node.Layer());

    _owner = Body::Above(node);
    if (!_owner) {
        _anchor = std::make_unique<Body>(node, nullptr);
        _owner = _anchor.get();
    }
    _owner->Add(*this);
    // A mesh built for an owner without a Source must be rebuilt as a hull once the owner has one.
    _reshaped |= _volume && _volume->Whole().isConcave() && _owner->Source();
}

void Shape::BuildVolume(Vec3 scale) {
    Geometry geometry = _collider.GetGeometry();
    if (geometry.Form == Geometry::Kind::Mesh && _owner->Source())
        geometry.Form = Geometry::Kind::Hull;
    if (!_trigger)
        _owner->RequestRebuild(); // lets go of the old volume
    _scale = scale;
    _volume = std::make_unique<Volume>(geometry, scale, this);
}

btTransform Shape::MeasurePoseInBody() const {
    const Node& node = _collider.node();
    const Node& bodyNode = _owner->GetNode();
    if (&node == &bodyNode)
        return btTransform(btMatrix3x3::getIdentity(), ToBullet(_collider.Center() * _scale));

    // Only the body's rotation is undone, not its scale: a centre 4 world units away stays at 4,
    // even if the body's node is scaled by 2.
    const Quat toBody = bodyNode.Rotation().Inverse();
    const Vec3 offset = node.TransformPoint(_collider.Center()) - bodyNode.Position();
    return btTransform(ToBullet(toBody * node.Rotation()), ToBullet(toBody * offset));
}

} // namespace gm::physics

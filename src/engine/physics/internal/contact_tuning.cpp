#include "engine/physics/internal/contact_tuning.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/internal/shape.h"

// A body that slides over a seam between two triangles or two boxes touches the edge of the next one, and Bullet
// reports that edge as a tiny wall. Where the body does not reach far behind the face, the contact is the face's.
namespace gm::physics {

namespace {

constexpr float kStepHeight = 0.2f;    // the highest edge that a body slides over
constexpr float kStepPerRadius = 0.6f; // small bodies take smaller steps
constexpr float kSteepNormalY = 0.5f;  // a face steeper than 60 degrees is a wall
constexpr float kOnTopNormalY = 0.85f; // from here on, one body lies on the other

struct Plane {
    btVector3 Normal;
    btVector3 Point;
};

const Shape* OwnerOf(const btCollisionShape* shape) {
    return static_cast<const Shape*>(shape->getUserPointer());
}

bool IsTriangle(const btCollisionObjectWrapper& part) {
    return part.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

const Shape& OwnerOf(const btCollisionObjectWrapper& part) {
    return *OwnerOf(IsTriangle(part) ? part.m_parent->getCollisionShape() : part.getCollisionShape());
}

// The dynamic, convex side of a contact with scenery.
struct Slider {
    explicit Slider(const btCollisionObjectWrapper& part)
        : Part(part), Step(std::min(kStepHeight, kStepPerRadius * OwnerOf(part).GetVolume().InnerRadius())) {}

    btVector3 Farthest(const btVector3& direction) const {
        const btTransform& pose = Part.getWorldTransform();
        const auto* convex = static_cast<const btConvexShape*>(Part.getCollisionShape());
        return pose(convex->localGetSupportingVertex(direction * pose.getBasis()));
    }
    bool Skims(const Plane& face) const { return (face.Point - Farthest(-face.Normal)).dot(face.Normal) < Step; }
    btVector3 Velocity() const { return btRigidBody::upcast(Part.getCollisionObject())->getLinearVelocity(); }

    const btCollisionObjectWrapper& Part;
    float Step;
};

std::optional<Plane> FaceOfTriangle(const btCollisionObjectWrapper& part, const Slider& slider, btVector3& point,
                                    const btVector3& normal) {
    const btTransform& pose = part.getWorldTransform();
    const btVector3* local = static_cast<const btTriangleShape*>(part.getCollisionShape())->m_vertices1;
    const btVector3 a = pose(local[0]), b = pose(local[1]), c = pose(local[2]);
    Plane face{(b - a).cross(c - a).safeNormalize(), a};
    if ((OwnerOf(slider.Part).Pose().getOrigin() - a).dot(face.Normal) < 0)
        face.Normal = -face.Normal;

    // A foot that landed so hard that it went through must come back up, not be pushed on down.
    if (normal.dot(face.Normal) < -0.9f) {
        point = slider.Farthest(-face.Normal);
        return face;
    }
    if (face.Normal.y() < kSteepNormalY) {
        const Plane kerbTop{{0, 1, 0}, {0, std::max({a.y(), b.y(), c.y()}), 0}};
        if (slider.Skims(kerbTop))
            return kerbTop;
    }
    return slider.Skims(face) ? std::optional(face) : std::nullopt;
}

// Of the faces that the slider skims, the one it runs into least.
std::optional<Plane> FaceOfBox(const btCollisionObjectWrapper& part, const Slider& slider) {
    const btTransform& pose = part.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(part.getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 place = pose.invXform(slider.Part.getWorldTransform().getOrigin());
    const btVector3 velocity = slider.Velocity();
    std::optional<Plane> best;
    for (int axis : {1, 0, 2}) {
        const btVector3 outward = pose.getBasis().getColumn(axis) * (place[axis] < 0 ? -1.0f : 1.0f);
        const Plane face{outward, pose.getOrigin() + outward * half[axis]};
        if (!slider.Skims(face))
            continue;
        if (!best || velocity.dot(face.Normal) > velocity.dot(best->Normal))
            best = face;
    }
    return best;
}

void SmoothSeam(btManifoldPoint& contact, const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    const bool aSlides = b.getCollisionObject()->isStaticOrKinematicObject();
    if (!aSlides && !a.getCollisionObject()->isStaticOrKinematicObject())
        return;
    const btCollisionObjectWrapper& scenery = aSlides ? b : a;
    const Slider slider(aSlides ? a : b);
    const float toSlider = aSlides ? 1.0f : -1.0f;
    btVector3& onSlider = aSlides ? contact.m_positionWorldOnA : contact.m_positionWorldOnB;
    btVector3& onScenery = aSlides ? contact.m_positionWorldOnB : contact.m_positionWorldOnA;

    std::optional<Plane> face;
    if (IsTriangle(scenery)) {
        face = FaceOfTriangle(scenery, slider, onSlider, contact.m_normalWorldOnB * toSlider);
    } else if (scenery.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        face = FaceOfBox(scenery, slider);
    }
    if (!face)
        return;

    contact.m_normalWorldOnB = face->Normal * toSlider;
    contact.m_distance1 = (onSlider - face->Point).dot(face->Normal);
    onScenery = onSlider - face->Normal * contact.m_distance1;
    contact.m_localPointA = a.getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnA);
    contact.m_localPointB = b.getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnB);
}

// Rounded sides would wedge under each other, and a crowd of cars would lift the one in the middle off the ground.
void MeetFlankToFlank(btManifoldPoint& contact) {
    btVector3& normal = contact.m_normalWorldOnB;
    if (btFabs(normal.y()) < kOnTopNormalY)
        normal = btVector3(normal.x(), 0, normal.z()).normalized();
}

bool TuneContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                 const btCollisionObjectWrapper* b, int, int) {
    const Shape& first = OwnerOf(*a);
    const Shape& second = OwnerOf(*b);
    contact.m_index0 = first.Serial();
    contact.m_index1 = second.Serial();
    contact.m_combinedFriction = std::min(first.GetCollider().Friction, second.GetCollider().Friction);
    contact.m_combinedRestitution = std::max(first.GetCollider().Bounce, second.GetCollider().Bounce);
    if (first.GetVolume().IsRounded() && second.GetVolume().IsRounded())
        MeetFlankToFlank(contact);
    else
        SmoothSeam(contact, *a, *b);
    return true;
}

bool PiecesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    return !OwnerOf(a) || !OwnerOf(b) || OwnerOf(a)->Meets(*OwnerOf(b));
}

} // namespace

void InstallContactTuning() {
    gContactAddedCallback = TuneContact;
    gCompoundChildShapePairCallback = PiecesMeet;
    gCompoundCompoundChildShapePairCallback = PiecesMeet;
}

} // namespace gm::physics

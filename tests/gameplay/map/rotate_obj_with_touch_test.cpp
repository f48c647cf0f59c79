// The spinning body: a drag turns it by torque, and once it has spun down it settles on the level nearest the camera.

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/input/rotate_obj_with_touch.h"
#include "gameplay/map/map_test.h"

namespace gm {
namespace {

class MapSpinner : public MapTest {
protected:
    RotateObjWithTouch& AddSpinner() {
        Node& root = Node::Create("spinner");
        root.SetPosition({0, -40, 0}); // out of the planet's way
        root.Add<SphereCollider>(2.f);
        auto& body = root.Add<RigidBody>();
        body.SetUseGravity(false);
        body.AngularDrag = 12; // spins down within a second or two
        auto& spinner = root.Add<RotateObjWithTouch>();
        spinner.RotateRB = body;
        spinner.TargetToMove = Node::Create("target");
        spinner.MaxDistToLevel_Map = 1e4f;
        spinner.EventOnRotate.Add([this] { ++rotates; });
        spinner.EventOnEndRotate.Add([this] { ++ends; });
        return spinner;
    }

    int rotates = 0;
    int ends = 0;
};

TEST_F(MapSpinner, ADragSpinsItAndItSettlesOnTheLevelNearestTheCamera) {
    OpenMap();
    planet().mapCameraRotator->SetLockRotate_bySwipe(true); // the camera stands still
    RotateObjWithTouch& spinner = AddSpinner();
    const Node& body = spinner.RotateRB->node();
    const Vec2 middle{Screen::Width() / 2.f, Screen::Height() / 2.f};
    person.Drag(middle, middle + Vec2{200, 0}, 0.2f);
    EXPECT_GT(rotates, 0);
    EXPECT_TRUE(spinner.IsRotating());
    EXPECT_GT(spinner.RotateRB->AngularVelocity().Length(), spinner.MinAngularVelocity);
    EXPECT_LT(spinner.RotateRB->AngularVelocity().y, 0) << "a drag to the right turns it about the world's down axis";

    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 5));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(spinner.IsSnapping());
    ASSERT_TRUE(RunUntil([&] { return !spinner.IsSnapping(); }, 5));
    EXPECT_LT(Angle(body.Rotation(), spinner.quaternionNew), 0.05f);
    const Vec3 eye = Camera::Main()->node().Position();
    const float chosen = Distance(eye, spinner.TargetToMove->Position());
    bool onALevel = false;
    for (const Ref<Map_Level_Item>& item : planet().Levels) {
        const Vec3 base = item->TransformLevelBase->Position();
        onALevel = onALevel || base == spinner.TargetToMove->Position();
        EXPECT_LE(chosen, Distance(eye, base)) << item->Pack << "-" << item->Level << " is nearer";
    }
    EXPECT_TRUE(onALevel);
}

// The snap's own formula, from where the body stands to the target: the look's angles, offset and mirrored.
TEST_F(MapSpinner, ATurnAtOnceLooksAlongTheWayToTheTarget) {
    OpenMap();
    RotateObjWithTouch& spinner = AddSpinner();
    Node& target = Node::Create("there");
    target.SetPosition(spinner.node().Position() + Vec3{3, 2, 4});
    spinner.FastRotateToGO(target);
    const Vec3 look = Quat::LookRotation({3, 2, 4}).EulerAngles();
    EXPECT_EQ(spinner.eulerNew, (Vec3{look.x - 360, -(180 + look.y), 0}));
    EXPECT_LT(Angle(spinner.RotateRB->node().Rotation(), Quat::Euler(spinner.eulerNew)), 0.01f);
    EXPECT_FALSE(spinner.IsSnapping());
}

} // namespace
} // namespace gm

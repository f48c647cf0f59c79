/*
 * Supplies the pieces of a display stage: a space backdrop with a camera and turning rays, a
 * podium, a chomping car and a launch pad. The model recipes come first, and the functions below
 * turn them into nodes. All motion runs on unscaled time, so it ignores the game's time scale.
 */
#include "content/scenes/start/showroom.h"

#include "content/models/cars/car_rig.h"
#include "content/models/items/items.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace gm::models {
namespace {

constexpr float kPodiumRadius = 2.1f;

// Its top is at the origin, and white, for tinting.
void PodiumTop(Builder& m) {
    m.Cylinder(kPodiumRadius - 0.22f, 0.1f, kWhite).At(0, -0.05f, 0).Sides(48).Thin().FootShade(0);
}

void PodiumBase(Builder& m) {
    constexpr float kStripeDegrees = 15;
    const Paint hazard = Paint::ByFace([](Vec3 p) {
        // Adding 180 makes the bearing run from 0 to 360, so truncation never yields two stripes
        // numbered 0. There are 360 / 15 = 24 stripes, an even count, so the colours also
        // alternate across the seam.
        const float bearing = std::atan2(p.x, p.z) / kDegToRad + 180;
        return ToInt(bearing / kStripeDegrees) % 2 == 0 ? kYellow : kTyre;
    });
    m.Cylinder(kPodiumRadius, 0.12f, kSteel).At(0, -0.1f, 0).Sides(48).FootShade(0);
    m.Cylinder(kPodiumRadius - 0.06f, 0.3f, hazard).At(0, -0.3f, 0).Sides(48).Glow(0.5f);
    m.Taper(kPodiumRadius + 0.16f, kPodiumRadius + 0.04f, 0.16f, kIron).At(0, -0.52f, 0).Sides(48);
}

// A fan of unit radius that faces -Z, and fades outwards by turning black: it is added to the sky.
void Rays(Builder& m) {
    constexpr int kCount = 14;
    // A blade spans twice this, pi / 14 or about 12.9 degrees, which is half its share of the
    // circle, so gaps and blades look equally wide.
    constexpr float kHalfWidth = kPi / kCount / 2;
    const Paint fading = Paint::ByPoint([](Vec3 p) { return Lerp(kWhite, Color::Hex(0), p.y); });
    for (int i = 0; i < kCount; ++i)
        m.Plate({{0, 0}, {kHalfWidth, 1}, {-kHalfWidth, 1}}, fading).Turn(0, 180, 360.f * i / kCount).Decal();
}

void Gantry(Builder& m) {
    constexpr float kHeight = 2.6f;
    constexpr float kHalf = 0.22f;
    m.Around(4, [&] {
        m.Box({0.09f, kHeight, 0.09f}, kOrange).At(kHalf, kHeight / 2, kHalf);
        m.Row(5, {0, 0.3f, kHalf}, {0, kHeight - 0.3f, kHalf},
              [&](Vec3 at) { m.Box({0.6f, 0.05f, 0.05f}, kYellow).Turn(0, 0, 45).At(at).Thin(); });
    });
    m.Box({0.7f, 0.12f, 0.7f}, kIron).At(0, kHeight, 0);
    m.Box({0.8f, 0.12f, 0.3f}, kSteel).At(0.55f, 2, 0);
    m.Sphere(0.14f, kRed).At(0, kHeight + 0.18f, 0).Glow().Sides(12);
}

} // namespace
} // namespace gm::models

namespace gm::showroom {
namespace {

constexpr float kCameraPitch = 13;

// Gapes slowly, snaps shut with a squash of the body, and eases back.
class Chomping : public Component {
public:
    Chomping(models::CarRig rig, float beat) : _rig(std::move(rig)), _beat(beat) {}

private:
    static constexpr float kSecondsPerBite = 0.9f;
    static constexpr float kWidest = 0.55f; // beats
    static constexpr float kShut = 0.62f;

    // Maps the beat, 0 to 1, to a gape: it opens to 1 by beat 0.55, snaps to -1 by 0.62, and from
    // 0.72 returns to 0, where the next beat begins without a jump. At 0.86 it is halfway back,
    // -0.5.
    float Gape() const {
        if (_beat < kWidest)
            return _beat / kWidest;
        if (_beat < kShut)
            return Lerp(1.f, -1.f, InverseLerp(kWidest, kShut, _beat));
        return Lerp(-1.f, 0.f, InverseLerp(kShut + 0.1f, 1, _beat));
    }

    void OnFrame() override {
        // The remainder is kept when a beat wraps, so a long frame doesn't upset the rhythm.
        _beat = std::fmod(_beat + Time::UnscaledDelta() / kSecondsPerBite, 1.f);
        _rig.SetGape(Gape());
        // Peaks midway through its span, at beat 0.72, when the body is 1.06 wide and 0.94 high.
        const float squash = 0.06f * std::sin(kPi * InverseLerp(kShut, kShut + 0.2f, _beat));
        _rig.Body->SetLocalScale({1 + squash, 1 - squash, 1});
    }

    models::CarRig _rig;
    float _beat;
};

void AddRays(Node& camera) {
    constexpr float kDistance = 60;
    Node& rays = camera.AddChild("rays", Vec3{0, 2, kDistance});
    rays.SetLocalScale(kDistance * 0.6f);
    const MaterialPtr glow = Material::Unlit(Color::Hex(0x1C1A30), Blend::Additive);
    rays.Add<MeshRenderer>(models::Model::Of(models::Rays).mesh(), glow).Outlined = false;
    rays.Add<Turntable>(Vec3{0, 0, -6});
}

} // namespace

void AddStage(Node& root, Vec3 focus, float cameraDistance) {
    Environment& air = root.AddChild("air").Add<Environment>();
    air.Sky = {Sky::Kind::Space, Color::Hex(0x21174F), Color::Hex(0x5148BC), Color::Hex(0x8D3DF0, 0.15f)};
    air.ShadowDistance = cameraDistance + 6;
    air.OutlineWidth = 3;

    Node& camera = root.AddChild("camera");
    camera.SetLocalEuler({kCameraPitch, 0, 0});
    // The rotation must be set first, as Forward() depends on it. Backing away along the view
    // keeps `focus` centred: for {0, 0.75, 0} and a distance of 12 the camera lands near {0, 3.45,
    // -11.69}.
    camera.SetLocalPosition(focus - camera.Forward() * cameraDistance);
    camera.Add<Camera>().FieldOfView = 28;
    AddRays(camera);
}

Node& AddPodium(Node& parent, Vec3 position, Color color) {
    Node& podium = parent.AddChild("podium", position);
    models::Add(podium, "base", models::PodiumBase);
    // Only the top is tinted; being white, it takes on the colour unchanged.
    models::Add(podium, "top", models::PodiumTop).Get<MeshRenderer>()->Tint = color;
    return podium.AddChild("stand");
}

void AddHungryCar(Node& parent, const models::CarModel& car, float beat) {
    const models::CarRig rig = models::AddCar(parent, car.Name, car, models::Detail::Fine);
    rig.Root->Add<Chomping>(rig, beat);
}

void AddLaunchPad(Node& parent) {
    Node& rocket = models::Add(parent, "rocket", models::items::Rocket, models::Detail::Fine);
    rocket.SetLocalScale(0.42f);
    rocket.SetLocalEuler({0, 195, 0});
    // The gantry's arm reaches 0.95 along +X, so from -1.3 it ends at -0.35, just short of the
    // rocket's axis.
    models::Add(parent, "gantry", models::Gantry).SetLocalPosition({-1.3f, 0, 0.3f});
}

void Turntable::OnFrame() {
    node().Rotate(_speed * Time::UnscaledDelta());
}

} // namespace gm::showroom

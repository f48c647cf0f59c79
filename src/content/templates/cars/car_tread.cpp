#include "content/templates/cars/car_tread.h"

#include <numbers>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/cars/wheels/offset_texture.h"

namespace gm {
namespace {

using models::cars::TreadBelt;

constexpr int kPixels = 16;           // along the band, for one cleat and the gap after it
constexpr int kCleatPixels = 6;       // of them
constexpr float kCleatSpacing = 0.3f; // units of band between one cleat and the next
constexpr int kEndSteps = 10;         // round each end
// Texture widths a frame at the car's top speed: slower than the ground goes by, which would strobe.
constexpr float kScrollSpeed = 0.2f;
constexpr Pixel kTyre{57, 54, 90, 255};
constexpr Pixel kCleat{96, 101, 138, 255};

Image Cleats() {
    Image image(kPixels, 2);
    for (int x = 0; x < kPixels; ++x)
        image.At(x, 0) = image.At(x, 1) = x < kCleatPixels ? kCleat : kTyre;
    return image;
}

// The belt's outline in its side view, from the top of the front end round and back, with the band's length so far.
struct Point {
    Vec2 At; // (z, y)
    Vec2 Out;
    float Run;
};

std::vector<Point> Outline(const TreadBelt& belt) {
    std::vector<Point> points;
    const auto add = [&](Vec2 at, Vec2 out) {
        const float run = points.empty() ? 0 : points.back().Run + (at - points.back().At).Length();
        points.push_back({at, out, run});
    };
    for (const float end : {1.f, -1.f}) {
        for (int i = 0; i <= kEndSteps; ++i) {
            const float angle = std::numbers::pi_v<float> * (0.5f - float(i) / kEndSteps); // from the top down
            const Vec2 out{std::cos(angle) * end, std::sin(angle) * end};
            add(Vec2{belt.HalfRun * end, 0} + out * belt.Radius, out);
        }
    }
    add(points.front().At, points.front().Out); // closes the loop
    return points;
}

void AddBand(Mesh& mesh, const TreadBelt& belt) {
    const std::vector<Point> outline = Outline(belt);
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        uint32_t corners[4];
        int corner = 0;
        for (const Point* point : {&outline[i], &outline[i + 1]}) {
            for (const float side : {-0.5f, 0.5f}) {
                Vertex vertex;
                vertex.Position = belt.Middle + Vec3{side * belt.Width, point->At.y, point->At.x};
                vertex.Normal = {0, point->Out.y, point->Out.x};
                vertex.Uv = {point->Run / kCleatSpacing, side + 0.5f};
                vertex.Outline = 0.55f;
                corners[corner++] = mesh.AddVertex(vertex);
            }
        }
        mesh.AddTriangle(corners[0], corners[2], corners[1]);
        mesh.AddTriangle(corners[1], corners[2], corners[3]);
    }
}

MeshPtr BandsOf(const models::CarModel& model) {
    Mesh mesh;
    mesh.Name = model.Name + " tread";
    for (const TreadBelt& belt : model.Treads)
        AddBand(mesh, belt);
    return std::make_shared<const Mesh>(std::move(mesh));
}

MaterialPtr TreadMaterial() {
    static const TexturePtr cleats = Texture::FromImage(Cleats(), {.Repeat = true, .Smooth = false});
    auto material = std::make_shared<Material>(*Material::Default());
    material->Texture = cleats;
    return material;
}

} // namespace

void AddTread(Car_WheelsArt_Controller& wheels, const models::CarModel& model, Node& root) {
    if (model.Treads.empty())
        return;
    Node& tread = root.AddChild("tread");
    auto& band = tread.Add<MeshRenderer>(BandsOf(model), TreadMaterial());
    auto& scroll = tread.Add<OffsetTexture>();
    scroll.mesh = band;
    scroll.speed = kScrollSpeed;
    wheels.Chassy_Game_Obj = tread;
    wheels.Chassy_Game_OffsetTexture = scroll;
    wheels.Chassy_Garage_Obj = root.AddChild("garage_tread"); // nothing over the model's own cleats
}

} // namespace gm

#include "engine/render/snapshot.h"

#include "engine/core/allocator.h"
#include "engine/math/random.h"
#include "engine/render/gpu/context.h"
#include "engine/render/pipeline/view_renderer.h"

namespace gm {
namespace {

constexpr int kShadowMapSize = 1024;
constexpr int kMostSupersampledPixels = 400 * 400;

struct Subject {
    std::vector<const MeshRenderer*> Meshes;
    std::vector<DynamicRenderer*> Dynamics;
    std::vector<Vec3> Points; // every vertex that is shown, in the world
};

void AddPoints(const MeshRenderer& renderer, std::vector<Vec3>& points) {
    const Mesh& mesh = *renderer.GetMesh();
    for (const ClusteredMesh::Part& part : mesh.Clustered().Parts) {
        Mat4 toWorld;
        if (!renderer.BoneToWorld(mesh, part.Bone, toWorld))
            continue;
        for (const ClusteredMesh::Cluster& cluster : part.Clusters) {
            for (const ClusterVertex& vertex : cluster.Vertices)
                points.push_back(toWorld.TransformPoint(vertex.Position));
        }
    }
}

void Gather(const Node& node, Subject& subject) {
    for (const Ref<MeshRenderer>& renderer : node.GetAll<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->GetMesh()) {
            subject.Meshes.push_back(renderer.Get());
            AddPoints(*renderer, subject.Points);
        }
    }
    for (const Ref<DynamicRenderer>& renderer : node.GetAll<DynamicRenderer>()) {
        if (renderer->IsLive())
            subject.Dynamics.push_back(renderer.Get());
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveSelf())
            Gather(node.Child(i), subject);
    }
}

// Slides each side of the frustum up against the points, and stands where those sides meet.
View Frame(const std::vector<Vec3>& points, const SnapshotSettings& settings, float aspect) {
    View view{.Rotation = Quat::Euler(settings.Pitch, settings.Yaw + 180, 0),
              .FieldOfView = settings.FieldOfView,
              .Aspect = aspect};
    const Vec2 slope = Vec2{aspect, 1} * (view.HalfHeightAt(1) * settings.Fill);
    Vec3 eye{0, 0, kInfinity};
    for (int axis = 0; axis < 2; ++axis) {
        float high = -kInfinity, low = kInfinity;
        for (const Vec3 point : points) {
            const Vec3 local = view.Rotation.Inverse() * point;
            high = std::max(high, local[axis] - slope[axis] * local.z);
            low = std::min(low, local[axis] + slope[axis] * local.z);
        }
        eye[axis] = (high + low) / 2;
        eye.z = std::min(eye.z, (low - high) / (2 * slope[axis]));
    }
    view.Position = view.Rotation * eye;
    return view;
}

View ViewOf(const Subject& subject, const SnapshotSettings& settings) {
    const float aspect = static_cast<float>(settings.Width) / static_cast<float>(settings.Height);
    View view = settings.Camera ? *settings.Camera : Frame(subject.Points, settings, aspect);
    view.Aspect = aspect;
    if (!subject.Dynamics.empty() || subject.Points.empty())
        return view;

    // Planes that hug the subject make for sharp shadows.
    float nearest = kInfinity, farthest = 0;
    const Vec3 forward = view.Forward();
    for (const Vec3 point : subject.Points) {
        nearest = std::min(nearest, Dot(point - view.Position, forward));
        farthest = std::max(farthest, Dot(point - view.Position, forward));
    }
    view.Near = std::max(nearest * 0.95f, 0.01f);
    view.Far = farthest * 1.05f + 0.1f;
    return view;
}

void Unpremultiply(Image& image) {
    for (Pixel& pixel : image.Pixels) {
        if (pixel.a > 0 && pixel.a < 255)
            pixel = Pixel::From(pixel.ToColor().Scaled(255.f / pixel.a));
    }
}

Image Photograph(const Subject& subject, const Shot& shot, int width, int height) {
    // A bake waits for everything sent before it once it reads its picture back. Waiting first lets software GL free
    // what it set aside for the window's picture in the making, the map's ground in tens of MiB, before the bake's own
    // pictures are made beside it.
    glFinish();
    const gpu::StateGuard guard;
    // The studio's light and air want programs of their own, a MiB each in software, which the scene would keep for
    // the rest of its life: the shop's pictures are baked one by one, and those programs are made again for each.
    const size_t programs = gpu::CompiledProgramCount();
    ViewRenderer renderer;
    renderer.Begin(shot);
    for (const MeshRenderer* mesh : subject.Meshes)
        renderer.Submit(*mesh);
    for (DynamicRenderer* dynamic : subject.Dynamics)
        renderer.Submit(*dynamic);
    renderer.Finish();

    SceneTarget target;
    target.Begin(width, height, true);
    renderer.DrawOpaque(target);
    renderer.DrawBlended(target);

    // Read as it is and turned on the processor: a copy drawn upside down on the card would be one picture more.
    Image image = target.Picture().Read();
    gpu::ForgetProgramsSince(programs);
    image.FlipRows();
    Unpremultiply(image);
    return image;
}

} // namespace

Image Snapshot(Node& node, const SnapshotSettings& settings) {
    Subject subject;
    if (gpu::ContextNumber() != 0)
        Gather(node, subject);
    if (subject.Points.empty() && (subject.Dynamics.empty() || !settings.Camera))
        return Image(settings.Width, settings.Height, Pixel::From(settings.Background));

    const Atmosphere studio{.Ambient = {0.56f, 0.56f, 0.8f}, .ShadowDistance = 500, .OutlineDistance = 1e6f};
    const Shot shot{.Lens = ViewOf(subject, settings),
                    .Air = &studio,
                    .Clear = CameraClear::Color,
                    .Background = settings.Background,
                    .OutlineShare = settings.OutlineWidth / static_cast<float>(settings.Height),
                    .ShadowMapSize = settings.Shadows ? kShadowMapSize : 0,
                    .CoarseShadows = false};
    const bool supersampled = settings.Width * settings.Height <= kMostSupersampledPixels;
    const int scale = supersampled ? 2 : 1;
    Image image = Photograph(subject, shot, scale * settings.Width, scale * settings.Height);
    if (supersampled)
        image = image.Halved();
    // The bake's pictures, tens of MiB for a large one, are freed by now: the shop bakes many in a row, and its pages
    // are given back at once instead of at the next change of scene.
    GiveBackFreedMemory();
    return image;
}

TexturePtr SnapshotTexture(Builder build, const SnapshotSettings& settings) {
    const auto produce = [build = std::move(build), settings] {
        const RandomStream untouched = Random(); // drawing must not change how the game goes on
        Node& subject = Node::Create("snapshot");
        subject.SetActive(false);
        Guarded("building an icon", [&] { build(subject); });
        Image image = Snapshot(subject, settings);
        subject.DestroyNow();
        Random() = untouched;
        return image;
    };
    return Texture::Lazy(settings.Width, settings.Height, produce, {.Mipmaps = true});
}

} // namespace gm

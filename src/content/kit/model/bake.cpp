#include "content/kit/model/bake.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <span>
#include <utility>

#include "engine/render/pipeline/clustered_mesh.h"

namespace gm::models {

namespace {

constexpr float kFlatFaceWeight = 1e4f;
constexpr float kSmallestCaster = 0.3f; // game units across
constexpr float kCasterShrink = 0.94f;  // keeps a caster inside its shape, which would else be blotched by it

// A warm colour keeps its red in the shade, and every colour keeps some blue.
Color Shaded(Color color, float amount) {
    const bool warm = color.r > 0.85f && color.b < 0.45f;
    return {color.r * (1 - amount * (warm ? 0.2f : 0.9f)), color.g * (1 - amount * 0.95f),
            color.b * (1 - amount * 0.45f), color.a};
}

// Room for `more` besides what the list holds. Grown by doubling, the planet's ground of 100,000 vertices would end
// with up to twice the room it needs, and hold three times it while it moves; a model of many shapes still grows in few
// steps, as the room at least doubles.
template <class T>
void MakeRoom(std::vector<T>& list, size_t more) {
    if (list.size() + more > list.capacity())
        list.reserve(std::max(list.size() + more, 2 * list.capacity()));
}

// The vertices made so far at each point of a surface, in the order they were made, so that alike corners share one:
// the first at each point, and after each vertex the next at its point. The planet's ground has 100,000 points, and a
// list of its own for each would be as many blocks.
class VerticesAt {
public:
    VerticesAt(size_t points, uint32_t firstVertex) : _first(points, kNone), _base(firstVertex) {}

    uint32_t FindOrAdd(const Vertex& vertex, int point, Mesh& mesh) {
        uint32_t last = kNone;
        for (uint32_t index = _first[point]; index != kNone; index = _next[index - _base]) {
            const Vertex& other = mesh.Vertices[index];
            if (Dot(other.Normal, vertex.Normal) > 0.9995f && other.Color == vertex.Color)
                return index;
            last = index;
        }
        const uint32_t added = mesh.AddVertex(vertex);
        _next.push_back(kNone);
        (last == kNone ? _first[point] : _next[last - _base]) = added;
        return added;
    }

private:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> _first, _next;
    uint32_t _base;
};

// One shape, cut into faces and moved into the model's space.
class PlacedSurface {
public:
    PlacedSurface(const Shape& shape, Detail detail) : _shape(shape) {
        const Frame frame = shape.Space.Enter(shape);
        Cut cut = shape.Cutting;
        cut.Level = detail;
        cut.Scale = std::cbrt(std::abs(frame.Volume()));
        _local = shape.Generate(cut);
        _local.Seal();
        if (frame.IsMirrored())
            _local.TurnInsideOut();

        // The faces are kept once, with the placed points; the points as cut stay for the paint.
        _placed.CreaseAngle = _local.CreaseAngle;
        _placed.Points = _local.Points;
        _placed.Faces = std::exchange(_local.Faces, {});
        for (Vec3& point : _placed.Points) {
            point = frame.Point(point);
            _bounds.Include(point);
        }
    }

    float Size() const {
        const Vec3 size = _bounds.Size();
        return std::max({size.x, size.y, size.z});
    }

    void Shrink(float factor) {
        const Vec3 centre = _bounds.Center();
        for (Vec3& point : _placed.Points)
            point = centre + (point - centre) * factor;
    }

    // Once in the mesh, what the shape was cut into goes: for the planet's ground, many MiB.
    void AddTo(Mesh& mesh) && {
        MeasureFaces();
        const size_t cornerCount = _facesAt.Faces.size();
        MakeRoom(mesh.Indices, 3 * (cornerCount - 2 * _placed.Faces.size()));
        // A smooth shape's point has one vertex, unless its faces meet sharply there; a faceted one's, one a face.
        MakeRoom(mesh.Vertices, _shape.IsFaceted ? cornerCount : _placed.Points.size());
        VerticesAt verticesAt(_placed.Points.size(), static_cast<uint32_t>(mesh.Vertices.size()));
        for (size_t f = 0; f < _placed.Faces.size(); ++f) {
            const Surface::Face& face = _placed.Faces[f];
            std::array<uint32_t, 4> corners{};
            for (int i = 0; i < face.Count; ++i) {
                corners[i] = verticesAt.FindOrAdd(MakeVertex(f, face.Points[i]), face.Points[i], mesh);
            }
            mesh.AddTriangle(corners[0], corners[1], corners[2]);
            if (face.Count == 4)
                mesh.AddTriangle(corners[0], corners[2], corners[3]);
        }
        _local = {};
        _placed = {};
        _facesAt = {};
        std::exchange(_measures, {}); // a list assigned {} would keep its room
        std::exchange(_outlineNormals, {});
    }

private:
    struct FaceMeasure {
        Vec3 Normal;
        float Weight;
    };

    void MeasureFaces() {
        _facesAt.Start.assign(_placed.Points.size() + 1, 0);
        for (const Surface::Face& face : _placed.Faces) {
            for (const int point : face.corners())
                ++_facesAt.Start[point + 1];
        }
        for (size_t point = 0; point < _placed.Points.size(); ++point)
            _facesAt.Start[point + 1] += _facesAt.Start[point];
        _facesAt.Faces.resize(_facesAt.Start.back());
        std::vector<uint32_t> filled(_facesAt.Start.begin(), _facesAt.Start.end() - 1);
        _outlineNormals.resize(_placed.Points.size());
        for (const Surface::Face& face : _placed.Faces) {
            const Vec3 area = _placed.AreaNormal(face);
            const Vec3 normal = area / std::max(area.Length(), std::numeric_limits<float>::min());
            for (int i = 0; i < face.Count; ++i) {
                _facesAt.Faces[filled[face.Points[i]]++] = static_cast<uint32_t>(_measures.size());
                _outlineNormals[face.Points[i]] += normal * CornerAngle(face, i);
            }
            _measures.push_back({normal, area.Length() * (face.Flat ? kFlatFaceWeight : 1)});
        }
    }

    float CornerAngle(const Surface::Face& face, int corner) const {
        const auto point = [&](int offset) { return _placed.Points[face.Points[(corner + offset) % face.Count]]; };
        const Vec3 next = point(1) - point(0), previous = point(face.Count - 1) - point(0);
        return std::atan2(Cross(next, previous).Length(), Dot(next, previous));
    }

    Vec3 NormalAt(size_t face, int point) const {
        const Vec3 own = _measures[face].Normal;
        if (_shape.IsFaceted || _placed.Faces[face].Flat)
            return own;
        const float smoothLimit = CosDeg(_placed.CreaseAngle);
        const float bevelLimit = 0.5f; // a flat face more than 60 degrees away is across an edge, not a bevel
        Vec3 sum = own * 1e-3f;
        for (const uint32_t other : _facesAt.Of(point)) {
            const FaceMeasure& measure = _measures[other];
            const float limit = _placed.Faces[other].Flat ? std::max(smoothLimit, bevelLimit) : smoothLimit;
            if (Dot(measure.Normal, own) >= limit)
                sum += measure.Normal * (measure.Weight / _measures[face].Weight);
        }
        return sum.Normalized();
    }

    Vertex MakeVertex(size_t face, int point) const {
        const Vec3 position = _placed.Points[point];
        const float height = _bounds.Size().y;
        const float footShade = height > 1e-4f ? _shape.Look.FootShade * (_bounds.Max.y - position.y) / height : 0;
        const Color paint = _shape.Colors.ColorAt(_local.Points[point], _local.Centre(_placed.Faces[face]));
        return {.Position = position,
                .Normal = NormalAt(face, point),
                .OutlineNormal = _outlineNormals[point].Normalized(),
                .Color = Shaded(paint, footShade),
                .Uv = {},
                .Outline = _shape.Look.Ink,
                .Glow = _shape.Look.Glow,
                .Gloss = _shape.Look.Gloss,
                .Bone = static_cast<uint16_t>(_shape.Part)};
    }

    const Shape& _shape;
    Surface _local;
    Surface _placed;
    Bounds _bounds;
    std::vector<FaceMeasure> _measures;
    // The faces at each point, in the order of the faces: Faces[Start[point]] up to Faces[Start[point + 1]].
    struct FacesAt {
        std::vector<uint32_t> Start;
        std::vector<uint32_t> Faces;

        std::span<const uint32_t> Of(int point) const {
            return std::span(Faces).subspan(Start[point], Start[point + 1] - Start[point]);
        }
    } _facesAt;
    std::vector<Vec3> _outlineNormals;
};

Mesh EmptyMeshWithBones(const Blueprint& blueprint) {
    Mesh mesh;
    for (const Joint& joint : blueprint.Joints) {
        const Quat back = joint.Rotation.Inverse();
        mesh.BindPoses.push_back(Mat4::Compose(back * -joint.Position, back));
    }
    return mesh;
}

bool IsCut(const Shape& shape, Detail detail) {
    return !shape.IsFineOnly || detail == Detail::Fine;
}

void ForEachSurface(const Blueprint& blueprint, Detail detail, const std::function<void(PlacedSurface&)>& each) {
    for (const Shape& shape : blueprint.Shapes) {
        if (IsCut(shape, detail)) {
            PlacedSurface surface(shape, detail);
            each(surface);
        }
    }
}

void ForEachCaster(const Blueprint& blueprint, Detail detail, const std::function<void(PlacedSurface&)>& each) {
    const bool fine = detail == Detail::Fine;
    std::vector<PlacedSurface> casters;
    float largest = 0;
    for (const Shape& shape : blueprint.Shapes) {
        if (!shape.CastsShadow || !IsCut(shape, detail))
            continue;
        largest = std::max(largest, casters.emplace_back(shape, fine ? Detail::Light : Detail::Coarse).Size());
    }

    // A model that is small all over still has a shadow.
    const float smallest = std::min(fine ? kSmallestCaster / 2 : kSmallestCaster, largest / 3);
    for (PlacedSurface& caster : casters) {
        if (caster.Size() < smallest)
            continue;
        caster.Shrink(kCasterShrink);
        each(caster);
    }
}

using Walk = void (*)(const Blueprint&, Detail, const std::function<void(PlacedSurface&)>&);

Mesh BakeWhole(const Blueprint& blueprint, Detail detail, Walk walk) {
    Mesh mesh = EmptyMeshWithBones(blueprint);
    walk(blueprint, detail, [&mesh](PlacedSurface& surface) { std::move(surface).AddTo(mesh); });
    return mesh;
}

// Each shape is baked into a mesh of its own, which goes once it is clustered.
MeshPtr BakeClustered(const Blueprint& blueprint, Detail detail, Walk walk) {
    ClusterMaker maker;
    walk(blueprint, detail, [&maker](PlacedSurface& surface) {
        Mesh piece;
        std::move(surface).AddTo(piece);
        maker.Add(piece);
    });
    std::vector<ClusteredMesh::Part> parts = maker.Finish();
    if (parts.empty())
        return nullptr;
    return ShareDrawnOnly(ClusteredMesh(std::move(parts)), EmptyMeshWithBones(blueprint).BindPoses);
}

} // namespace

void BakeShape(const Shape& shape, Detail detail, Mesh& mesh) {
    if (IsCut(shape, detail))
        PlacedSurface(shape, detail).AddTo(mesh);
}

Mesh Bake(const Blueprint& blueprint, Detail detail) {
    return BakeWhole(blueprint, detail, ForEachSurface);
}

Mesh BakeShadow(const Blueprint& blueprint, Detail detail) {
    return BakeWhole(blueprint, detail, ForEachCaster);
}

MeshPtr BakeDrawnOnly(const Blueprint& blueprint, Detail detail) {
    return BakeClustered(blueprint, detail, ForEachSurface);
}

MeshPtr BakeShadowDrawnOnly(const Blueprint& blueprint, Detail detail) {
    return BakeClustered(blueprint, detail, ForEachCaster);
}

} // namespace gm::models

#include "engine/render/pipeline/batcher.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>

namespace gm {
namespace {

using gpu::Attribute;
using Byte4 = uint8_t __attribute__((ext_vector_type(4)));

// Pushing a face outwards tilts it a little, so faces this close to edge-on go to the outline pass as well.
constexpr float kOutlineMargin = 0.1f;
constexpr uint64_t kBlendedBit = uint64_t{1} << 63;
constexpr int kSequenceBits = 24;

Float4 Lanes(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

Float4 Widen(Pixel pixel) {
    return __builtin_convertvector(std::bit_cast<Byte4>(pixel), Float4);
}

Pixel Narrow(Float4 bytes) {
    const Float4 clamped = __builtin_elementwise_min(__builtin_elementwise_max(bytes, Float4(0)), Float4(255));
    return std::bit_cast<Pixel>(__builtin_convertvector(clamped + 0.5f, Byte4));
}

// A kept vertex as it is sent, placed and turned.
StreamVertex Unpacked(const ClusterVertex& kept, Vec3 position, Vec3 normal, Vec3 outlineNormal, Vec2 uv) {
    return {.Position = position,
            .Normal = normal,
            .OutlineNormal = outlineNormal,
            .Color = kept.Color,
            .HalfOutline = kept.HalfOutline,
            .Glow = kept.Glow,
            .Gloss = kept.Gloss,
            .Additive = kept.Additive,
            .Uv = uv};
}

// Merged scenery and the ground are built in the world's own space.
bool IsUnmoved(const Affine& toWorld) {
    const Affine identity;
    return std::bit_cast<std::array<float, 16>>(toWorld) == std::bit_cast<std::array<float, 16>>(identity);
}

Vec2 PlaceUv(Vec2 uv, const Material& material) {
    return {uv.x * material.TextureScale.x + material.TextureOffset.x,
            uv.y * material.TextureScale.y + material.TextureOffset.y};
}

uint8_t AdditiveByte(const Material& material) {
    return material.Blend == Blend::Additive ? 255 : 0;
}

// What a material and an instance's look change in each vertex they send.
struct Dressing {
    Float4 Kept;  // of the vertex's own colour
    Float4 Added; // of the flash
    uint8_t Glow = 0;
    uint8_t Additive = 0;
    Vec2 UvScale, UvOffset;

    // None for a plain opaque material with nothing to add, whose vertices go as they are kept.
    static std::optional<Dressing> Of(const Material& material, const InstanceLook& look) {
        const Float4 tint = Lanes(material.Color) * Lanes(look.Tint);
        const bool tinted = Dot4(tint - 1.0f, tint - 1.0f) > 0 || look.Flash.a > 0;
        if (!tinted && !material.Texture && material.Blend == Blend::Opaque && material.Floats.empty()) {
            return std::nullopt;
        }
        const float flash = std::clamp(look.Flash.a, 0.0f, 1.0f);
        return Dressing{.Kept = tint * Float4{1 - flash, 1 - flash, 1 - flash, 1},
                        .Added = Lanes(look.Flash) * Float4{255, 255, 255, 0} * flash,
                        .Glow = static_cast<uint8_t>(flash * 255),
                        .Additive = AdditiveByte(material),
                        .UvScale = material.TextureScale,
                        .UvOffset = material.TextureOffset + look.UvOffset};
    }

    void Apply(StreamVertex& vertex) const {
        vertex.Color = Narrow(Widen(vertex.Color) * Kept + Added);
        vertex.Glow = std::max(vertex.Glow, Glow);
        vertex.Additive = Additive;
        vertex.Uv = {vertex.Uv.x * UvScale.x + UvOffset.x, vertex.Uv.y * UvScale.y + UvOffset.y};
    }
};

// Each vertex is written once, as it will be drawn: the driver's storage is for writing, not for reading back.
template <class Place>
void EmitEach(std::span<const uint8_t> selected, StreamVertex* out, const std::optional<Dressing>& dressing,
              Place place) {
    if (!dressing) {
        std::ranges::transform(selected, out, place);
        return;
    }
    std::ranges::transform(selected, out, [&](uint8_t vertex) {
        StreamVertex sent = place(vertex);
        dressing->Apply(sent);
        return sent;
    });
}

DrawState::Kind KindOf(const Material& material, float alpha) {
    if (material.Blend != Blend::Opaque || !material.DepthTest) {
        return DrawState::Kind::Blended;
    }
    return alpha < 1 ? DrawState::Kind::Faded : DrawState::Kind::Opaque;
}

// Opaque pieces go by state and then near to far, with the matte ground last, so that few pixels are shaded twice.
// Blended ones go by order and then far to near. The key's bits, from the top:
//
//   opaque    63: 0 | 62: matte | 48-61: state number | 24-47: depth, the top 24 of its 31 float bits
//   blended   63: 1 | 55-62: order + 128              | 24-54: the depth's 31 float bits, inverted
//
// Bits 0-23 take the piece's number, which keeps equal keys in the order they came. A positive float's bits rise with
// its value, so they sort as depths; a negative depth counts as 0. More than 2^14 states would spill into the matte
// bit.
uint64_t SortKey(const DrawState& state, uint64_t stateNumber, float depth) {
    const uint64_t depthBits = std::bit_cast<uint32_t>(depth > 0 ? depth : 0.0f);
    if (state.Type == DrawState::Kind::Opaque) {
        return (uint64_t{state.Matte} << 38 | stateNumber << 24 | depthBits >> 7) << kSequenceBits;
    }
    const uint64_t order = std::clamp(state.Surface->Order, -128, 127) + 128;
    return kBlendedBit | (order << 31 | (0x7FFFFFFF - depthBits)) << kSequenceBits;
}

} // namespace

bool DrawState::Matches(const DrawState& other) const {
    if (Type != other.Type || Matte != other.Matte || ReceiveShadows != other.ReceiveShadows ||
        SeeThrough != other.SeeThrough) {
        return false;
    }
    const Material& a = *Surface;
    const Material& b = *other.Surface;
    return &a == &b || (a.Texture == b.Texture && a.DepthTest == b.DepthTest && a.Fog == b.Fog && a.Order == b.Order &&
                        a.Shader == b.Shader && a.Floats == b.Floats);
}

Batcher::Batcher()
    : _buffer(sizeof(StreamVertex), {{Attribute::Float, 3, offsetof(StreamVertex, Position)},
                                     {Attribute::Float, 3, offsetof(StreamVertex, Normal)},
                                     {Attribute::Float, 3, offsetof(StreamVertex, OutlineNormal)},
                                     {Attribute::Byte, 4, offsetof(StreamVertex, Color)},
                                     {Attribute::Byte, 4, offsetof(StreamVertex, HalfOutline)},
                                     {Attribute::Float, 2, offsetof(StreamVertex, Uv)}}) {}

void Batcher::Begin(const View& view, const ClearView& clearView) {
    SettleScratch();
    _frustum = Frustum(view.WorldToClip());
    _clearView = clearView;
    _position = Lanes(view.Position);
    _forward = Lanes(view.Forward());
    _eye = view.Orthographic ? -_forward : Lanes(view.Position, 1);
    _states.clear();
    _instances.clear();
    _pieces.clear();
    _batches.clear();
    _looseMaterial = nullptr;
    _looseIndices.Clear();
    _looseVertices.Clear();
    _indices.Clear();
}

uint32_t Batcher::StateNumber(const DrawState& state) {
    const auto found = std::ranges::find_if(_states, [&](const DrawState& known) { return known.Matches(state); });
    const auto number = static_cast<uint32_t>(found - _states.begin());
    if (found == _states.end()) {
        _states.push_back(state);
    }
    return number;
}

Batcher::Piece& Batcher::AddPiece(uint32_t state, Float4 center) {
    const uint64_t key = SortKey(_states[state], state, Dot4(center - _position, _forward));
    return _pieces.emplace_back(Piece{.SortKey = key | _pieces.size(), .State = state});
}

void Batcher::AddPart(const ClusteredMesh::Part& part, const Affine& toWorld, const Material& material,
                      const InstanceLook& look) {
    const Box bounds = toWorld.Around(part.Bounds);
    if (!Sees(bounds)) {
        return;
    }
    const DrawState::Kind kind = KindOf(material, look.Tint.a);
    DrawState state{&material, kind, false, look.ReceiveShadows};
    const bool opaque = kind == DrawState::Kind::Opaque;
    // Only the clusters that may give way pay for the test, and the rest join the batches of plain surfaces.
    const bool seeThrough = material.SeeThrough && _clearView.Touches(bounds);
    Instance& instance = _instances.emplace_back(Instance{toWorld, toWorld.ForNormals(), toWorld.Undo(_eye), &material,
                                                          look, toWorld.Determinant() < 0, IsUnmoved(toWorld)});
    instance.Look.Outlined = look.Outlined && state.Type != DrawState::Kind::Blended;

    for (const ClusteredMesh::Cluster& cluster : part.Clusters) {
        const Box clusterBounds = toWorld.Around(cluster.Bounds);
        if (Sees(clusterBounds)) {
            state.SeeThrough = seeThrough && _clearView.Touches(clusterBounds);
            // A cluster that may give way is drawn with the faded ones, after everything solid, so that the car
            // and the road show through it, blended.
            state.Type = state.SeeThrough && opaque ? DrawState::Kind::Faded : kind;
            state.Matte = state.Type == DrawState::Kind::Opaque && cluster.Matte;
            Piece& piece = AddPiece(StateNumber(state), (opaque ? clusterBounds : bounds).Center());
            piece.Instance = static_cast<uint32_t>(_instances.size() - 1);
            piece.Cluster = &cluster;
        }
    }
}

void Batcher::BeginLoose(const Material& material, Vec3 center) {
    _looseMaterial = &material;
    _loosePiece = _pieces.size();
    AddPiece(StateNumber({&material, KindOf(material, 1)}), Lanes(center)).FirstLoose = _looseIndices.Size();
}

void Batcher::AddLoose(std::span<const DynamicVertex> vertices, std::span<const uint16_t> indices) {
    if (!_looseMaterial) {
        throw std::logic_error("DynamicGeometry: call Begin before adding triangles");
    }
    const auto base = static_cast<uint32_t>(_looseVertices.Size());
    std::ranges::transform(indices, _looseIndices.Room(indices.size()), [&](uint16_t index) { return base + index; });
    _looseIndices.Commit(indices.size());
    _pieces[_loosePiece].LooseCount += indices.size();

    const Float4 tint = Lanes(_looseMaterial->Color) * 255.0f;
    std::ranges::transform(vertices, _looseVertices.Room(vertices.size()), [&](const DynamicVertex& vertex) {
        return StreamVertex{.Position = vertex.Position,
                            .Normal = vertex.Normal,
                            .OutlineNormal = vertex.Custom,
                            .Color = Narrow(Lanes(vertex.Color) * tint),
                            .Additive = AdditiveByte(*_looseMaterial),
                            .Uv = PlaceUv(vertex.Uv, *_looseMaterial)};
    });
    _looseVertices.Commit(vertices.size());
}

// The triangles are merged first, which tells how many vertices they use, and then the vertices are written straight
// into the driver's buffer, loose ones first: a busy frame sends more than a megabyte of them, which a copy of our own
// would cost the drawing thread a second time. Knowing the count, the buffer is no larger than the frame: room for
// every vertex of the clusters seen was two thirds again, in each of the stream's buffers.
void Batcher::Finish() {
    std::ranges::sort(_pieces, {}, &Piece::SortKey);
    _emittedCount = _looseVertices.Size();
    _selections.Clear();
    _sends.clear();
    const auto firstBlended = std::ranges::lower_bound(_pieces, kBlendedBit, {}, &Piece::SortKey);
    Merge({_pieces.begin(), firstBlended});
    CloseOutlines({Material::Default().get()});
    _opaqueBatchCount = _batches.size();
    Merge({firstBlended, _pieces.end()});

    auto* mapped = static_cast<StreamVertex*>(_buffer.MapVertices(_emittedCount));
    _vertices.Clear();
    StreamVertex* const emitted = mapped ? mapped : _vertices.Room(_emittedCount);
    StreamVertex* out = std::ranges::copy(_looseVertices.Items(), emitted).out;
    for (const Send& send : _sends) {
        EmitVertices(send, out);
        out += send.Count;
    }
    if (mapped) {
        _buffer.UploadMapped(_emittedCount, _indices.Items());
    } else {
        _buffer.Upload(emitted, _emittedCount, _indices.Items());
    }
}

// The planet's frame fills these with some MiB, which the scenes after it would otherwise keep. The last frame's are
// drawn by now.
void Batcher::SettleScratch() {
    _looseIndices.Settle();
    _looseVertices.Settle();
    _vertices.Settle();
    _selections.Settle();
    _indices.Settle();
    _outlineIndices.Settle();
}

void Batcher::Merge(std::span<const Piece> pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (!piece.Cluster) {
            _indices.Append(_looseIndices.Items().subspan(piece.FirstLoose, piece.LooseCount));
        } else if (EmitFaces(*piece.Cluster, _instances[piece.Instance])) {
            _sends.back().Cluster = piece.Cluster;
            _sends.back().Instance = piece.Instance;
        }
        if (i + 1 == pieces.size() || pieces[i + 1].State != piece.State) {
            const DrawState& state = _states[piece.State];
            CloseBatch(state, false);
            if (state.Type == DrawState::Kind::Faded) {
                CloseOutlines(state);
            }
        }
    }
}

// Each face is written to both lists and kept only where it belongs, which spares the loop its branches. Faces turned
// away leave about two fifths of a cluster's vertices unused, and those are not sent: the corners are renumbered.
bool Batcher::EmitFaces(const ClusteredMesh::Cluster& cluster, const Instance& instance) {
    const Float4 eye = instance.Eye;
    const Vec3 toEye = ToVec3(eye - cluster.Bounds.Center() * eye.w);
    const float infinity = std::numeric_limits<float>::infinity();
    const float surfaceAbove = instance.Surface->DoubleSided ? -infinity : 0;
    const float outlineBelow = instance.Look.Outlined ? kOutlineMargin * std::sqrt(Dot(toEye, toEye)) : -infinity;
    const int second = instance.Mirrored ? 2 : 1;

    const std::span<uint32_t> surface(_indices.Room(3 * cluster.Faces.size()), 3 * cluster.Faces.size());
    const std::span<uint32_t> outline(_outlineIndices.Room(3 * cluster.Faces.size()), 3 * cluster.Faces.size());
    size_t surfaceCount = 0;
    size_t outlineCount = 0;
    for (const ClusteredMesh::Face& face : cluster.Faces) {
        const float facing = face.Facing(eye);
        surface[surfaceCount] = face.Corners[0];
        surface[surfaceCount + 1] = face.Corners[1];
        surface[surfaceCount + 2] = face.Corners[2];
        surfaceCount += 3 * (facing > surfaceAbove);
        outline[outlineCount] = face.OutlineCorners[0];
        outline[outlineCount + 1] = face.OutlineCorners[second];
        outline[outlineCount + 2] = face.OutlineCorners[3 - second];
        outlineCount += 3 * (face.Outlined & (facing < outlineBelow));
    }
    if (surfaceCount + outlineCount == 0) {
        return false;
    }
    SelectCorners(cluster.Vertices.size(), surface.first(surfaceCount), outline.first(outlineCount));
    _indices.Commit(surfaceCount);
    _outlineIndices.Commit(outlineCount);
    return true;
}

// Picks the vertices that the corners name, in their order, and renumbers the corners to where they will be sent.
void Batcher::SelectCorners(size_t vertexCount, std::span<uint32_t> surface, std::span<uint32_t> outline) {
    std::fill_n(_used.begin(), vertexCount, uint8_t{0});
    for (const uint32_t corner : surface) {
        _used[corner] = 1;
    }
    for (const uint32_t corner : outline) {
        _used[corner] = 1;
    }
    const auto base = static_cast<uint32_t>(_emittedCount);
    uint8_t* selection = _selections.Room(vertexCount);
    uint32_t selected = 0;
    for (uint32_t vertex = 0; vertex < vertexCount; ++vertex) {
        selection[selected] = static_cast<uint8_t>(vertex);
        _sentAs[vertex] = base + selected;
        selected += _used[vertex];
    }
    _sends.push_back({.FirstSelected = _selections.Size(), .Count = selected});
    _selections.Commit(selected);
    _emittedCount += selected;
    for (uint32_t& corner : surface) {
        corner = _sentAs[corner];
    }
    for (uint32_t& corner : outline) {
        corner = _sentAs[corner];
    }
}

void Batcher::EmitVertices(const Send& send, StreamVertex* emitted) const {
    const std::span<const uint8_t> selected = _selections.Items().subspan(send.FirstSelected, send.Count);
    const Instance& instance = _instances[send.Instance];
    const std::optional<Dressing> dressing = Dressing::Of(*instance.Surface, instance.Look);
    const ClusterVertex* kept = send.Cluster->Vertices.data();
    const std::vector<Vec2>& uvs = send.Cluster->Uvs;
    const auto uvOf = [&uvs](uint8_t vertex) { return uvs.empty() ? Vec2{} : uvs[vertex]; };
    if (instance.Unmoved) {
        EmitEach(selected, emitted, dressing, [kept, &uvOf](uint8_t vertex) {
            const ClusterVertex& from = kept[vertex];
            return Unpacked(from, from.Position, UnpackDirection(from.Normal), UnpackDirection(from.OutlineNormal),
                            uvOf(vertex));
        });
    } else {
        const Affine toWorld = instance.ToWorld;
        const Affine normalToWorld = instance.NormalToWorld;
        EmitEach(selected, emitted, dressing, [&](uint8_t vertex) {
            const ClusterVertex& from = kept[vertex];
            return Unpacked(from, ToVec3(toWorld.Point(from.Position)),
                            ToVec3(normalToWorld.Direction(UnpackDirection(from.Normal))),
                            ToVec3(normalToWorld.Direction(UnpackDirection(from.OutlineNormal))), uvOf(vertex));
        });
    }
}

void Batcher::CloseBatch(const DrawState& state, bool isOutline) {
    const size_t first = _batches.empty() ? 0 : _batches.back().FirstIndex + _batches.back().IndexCount;
    if (_indices.Size() > first) {
        _batches.push_back({state, isOutline, first, _indices.Size() - first});
    }
}

void Batcher::CloseOutlines(const DrawState& state) {
    _indices.Append(_outlineIndices.Items());
    _outlineIndices.Clear();
    CloseBatch(state, true);
}

} // namespace gm

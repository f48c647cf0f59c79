#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/dynamic_geometry.h"
#include "engine/render/gpu/stream_buffer.h"
#include "engine/render/pipeline/clear_view.h"
#include "engine/render/pipeline/clustered_mesh.h"
#include "engine/render/pipeline/scratch_array.h"

namespace gm {

// What one copy of a mesh adds to its material.
struct InstanceLook {
    Color Tint{1, 1, 1, 1};
    Color Flash{1, 1, 1, 0};
    Vec2 UvOffset;
    bool Outlined = true;
    bool ReceiveShadows = true;
};

// What must be alike for triangles to share a draw call.
struct DrawState {
    enum class Kind {
        Opaque,
        Faded, // an opaque material with a see-through tint, or a see-through one near the point kept in sight
        Blended,
    };

    const Material* Surface = nullptr;
    Kind Type = Kind::Opaque;
    bool Matte = false;
    bool ReceiveShadows = true;
    bool SeeThrough = false; // of a see-through material, and near the point kept in sight

    bool Matches(const DrawState& other) const;
};

// One draw call.
struct Batch {
    DrawState State;
    bool IsOutline = false;
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
};

// Merges everything that one camera sees into one buffer of world-space triangles, and as few batches as can be.
//
// Drawing in software costs far more for each triangle than does testing it here. So a face goes to the surface pass if
// it is turned to the eye and to the outline pass if it is turned away, instead of to both.
class Batcher {
public:
    Batcher();

    void Begin(const View& view, const ClearView& clearView = {});
    bool Sees(const Box& bounds) const { return _frustum.Touches(bounds); }

    void AddPart(const ClusteredMesh::Part& part, const Affine& toWorld, const Material& material,
                 const InstanceLook& look);
    void BeginLoose(const Material& material, Vec3 center);
    void AddLoose(std::span<const DynamicVertex> vertices, std::span<const uint16_t> indices);

    // Sorts, merges and uploads what was added.
    void Finish();
    size_t TriangleCount() const { return _indices.Size() / 3; }
    std::span<const Batch> OpaqueBatches() const { return std::span(_batches).first(_opaqueBatchCount); }
    std::span<const Batch> BlendedBatches() const { return std::span(_batches).subspan(_opaqueBatchCount); }
    void Draw(const Batch& batch) { _buffer.Draw(batch.FirstIndex, batch.IndexCount); }

private:
    struct Instance {
        Affine ToWorld;
        Affine NormalToWorld;
        Float4 Eye; // in the mesh's space
        const Material* Surface;
        InstanceLook Look;
        bool Mirrored;
        bool Unmoved; // its mesh is already in the world's space
    };

    // A cluster of an instance, or else a range of loose triangles.
    struct Piece {
        uint64_t SortKey = 0;
        uint32_t State = 0;
        uint32_t Instance = 0;
        const ClusteredMesh::Cluster* Cluster = nullptr;
        uint32_t FirstLoose = 0;
        uint32_t LooseCount = 0;
    };

    // The vertices of a cluster that its kept faces use, to be sent once the frame's count of them is known.
    struct Send {
        const ClusteredMesh::Cluster* Cluster = nullptr;
        uint32_t Instance = 0;
        size_t FirstSelected = 0; // in _selections
        size_t Count = 0;
    };

    uint32_t StateNumber(const DrawState& state);
    Piece& AddPiece(uint32_t state, Float4 center);
    void Merge(std::span<const Piece> pieces);
    bool EmitFaces(const ClusteredMesh::Cluster& cluster, const Instance& instance);
    void SelectCorners(size_t vertexCount, std::span<uint32_t> surface, std::span<uint32_t> outline);
    void EmitVertices(const Send& send, StreamVertex* out) const;
    void CloseBatch(const DrawState& state, bool isOutline);
    void CloseOutlines(const DrawState& state);
    void SettleScratch();

    Frustum _frustum;
    ClearView _clearView;
    Float4 _eye{}; // a point, or for an orthographic view a direction
    Float4 _position{};
    Float4 _forward{};

    std::vector<DrawState> _states;
    std::vector<Instance> _instances;
    std::vector<Piece> _pieces;
    const Material* _looseMaterial = nullptr;
    size_t _loosePiece = 0;
    ScratchArray<uint32_t> _looseIndices;

    ScratchArray<StreamVertex> _looseVertices;
    ScratchArray<StreamVertex> _vertices; // only where the driver cannot lend its own storage
    size_t _emittedCount = 0;             // the frame's vertices so far, loose ones first
    // Of the cluster being merged: which vertices its faces use, and their numbers as sent.
    std::array<uint8_t, ClusteredMesh::kMostClusterVertices> _used{};
    std::array<uint32_t, ClusteredMesh::kMostClusterVertices> _sentAs{};
    ScratchArray<uint8_t> _selections; // the used vertices of every cluster sent, in order
    std::vector<Send> _sends;
    ScratchArray<uint32_t> _indices;
    ScratchArray<uint32_t> _outlineIndices;
    std::vector<Batch> _batches;
    size_t _opaqueBatchCount = 0;
    gpu::StreamBuffer _buffer;
};

} // namespace gm

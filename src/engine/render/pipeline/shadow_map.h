#pragma once

#include "engine/render/gpu/stream_buffer.h"
#include "engine/render/gpu/texture_object.h"
#include "engine/render/pipeline/clustered_mesh.h"
#include "engine/render/pipeline/scratch_array.h"
#include "engine/render/view.h"

namespace gm {

// The sun's depth picture of what a camera sees. Only faces turned away from the sun are drawn into it: that halves
// the triangles, leaves out the ground, and keeps lit faces from shading themselves.
class ShadowMap {
public:
    ShadowMap();

    // Fits the map to the part of the view that lies between its near plane and `distance`, and above `floor`.
    void Begin(const View& view, Vec3 toSun, float distance, float floor, int size);
    // Whether something with these bounds could throw a shadow into the view.
    bool Sees(const Box& bounds) const;
    void AddPart(const ClusteredMesh::Part& part, const Affine& toWorld, bool doubleSided);
    void Draw();

    float TexelSize() const { return _texelSize; }
    // To the map's uv and depth.
    Mat4 WorldToMap() const;
    const gpu::TextureObject& Depths() const { return _depths; }

private:
    int _size = 0;
    float _texelSize = 0;
    Float4 _toSun{};
    Affine _worldToClip;
    Frustum _frustum;
    Frustum _viewFrustum;
    float _floor = 0;
    ScratchArray<Vec3> _vertices;
    ScratchArray<uint32_t> _indices;
    gpu::StreamBuffer _buffer;
    gpu::TextureObject _depths;
};

} // namespace gm

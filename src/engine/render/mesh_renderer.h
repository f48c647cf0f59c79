#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace gm {

enum class ShadowCasting { Off, On, ShadowsOnly };

// Draws a mesh at its node. All visible meshes with like materials are merged into one draw call, so a model may be
// split over as many nodes as it has moving parts.
class MeshRenderer : public PassiveComponent {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = {});

    ShadowCasting Shadows = ShadowCasting::On; // blended surfaces never cast any
    bool ReceiveShadows = true;
    bool Outlined = true;
    MeshPtr ShadowMesh;      // casts in the mesh's place; with none, a coarse copy is made automatically
    Color Tint{1, 1, 1, 1};  // multiplies the colours; an alpha below 1 fades even an opaque material
    Color Flash{1, 1, 1, 0}; // covers the lit colours by its alpha: a hit, a freeze, a locked silhouette
    Vec2 UvOffset;

    const MeshPtr& GetMesh() const { return _mesh; }
    void SetMesh(MeshPtr mesh);

    // One material for each of the mesh's sections; a section without one has the default.
    const MaterialPtr& SharedMaterial(int section = 0) const;
    void SetMaterial(MaterialPtr material, int section = 0);
    const std::vector<MaterialPtr>& Materials() const { return _materials; }
    void SetMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }
    // The material for changing: first copied if anything else shares it.
    Material& OwnMaterial(int section = 0);

    // A promise that the node will not move, which lets scenery be culled a whole cell at a time.
    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic);

    Bounds WorldBounds() const;

    // From a bone's vertices to the world. False when that bone is not to be drawn.
    virtual bool BoneToWorld(const Mesh& mesh, int bone, Mat4& matrix) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    MeshPtr _mesh;
    std::vector<MaterialPtr> _materials;
    bool _static = false;
    size_t _slot = 0; // in the render scene's list, while live
};

// A mesh whose vertices each follow one of several nodes. The part of a bone that is inactive or gone is not drawn.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    std::vector<Ref<Node>> Bones;

    bool BoneToWorld(const Mesh& mesh, int bone, Mat4& matrix) const override;
};

// Marks every mesh renderer at and below a node as static.
void MarkStatic(Node& root);

} // namespace gm

/*
 * Ties a mesh and its materials to a node, and stands in the render scene while enabled.
 * WorldBounds asks BoneToWorld for the matrix of each part, so the skinned renderer only overrides
 * that to have its parts follow their bones.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/pipeline/clustered_mesh.h"
#include "engine/render/pipeline/render_scene.h"
#include "engine/scene/node.h"

namespace gm {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : _mesh(std::move(mesh)) {
    if (material)
        SetMaterial(std::move(material));
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    if (_static && IsLive())
        RenderScene::Current().OnSceneryChanged();
}

const MaterialPtr& MeshRenderer::SharedMaterial(int section) const {
    const bool isSet = static_cast<size_t>(section) < _materials.size() && _materials[section];
    return isSet ? _materials[section] : Material::Default();
}

void MeshRenderer::SetMaterial(MaterialPtr material, int section) {
    // Setting section 2 first leaves 0 and 1 null, which SharedMaterial reads as the default.
    if (section >= std::ssize(_materials))
        _materials.resize(section + 1);
    _materials.at(section) = std::move(material);
}

Material& MeshRenderer::OwnMaterial(int section) {
    const MaterialPtr& material = SharedMaterial(section);
    // The default needs its own test: for an unset section it comes from outside _materials, where
    // its use count can be 1, and without the copy there would be no slot to return below.
    if (material == Material::Default() || material.use_count() > 1)
        SetMaterial(std::make_shared<Material>(*material), section);
    return *_materials[section];
}

void MeshRenderer::SetStatic(bool isStatic) {
    // Taken out before the flag changes and put back after, so Remove sees the same flag that Add
    // saw.
    if (IsLive())
        RenderScene::Current().Remove(*this);
    _static = isStatic;
    if (IsLive())
        RenderScene::Current().Add(*this);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!_mesh)
        return {};
    Box box;
    for (const ClusteredMesh::Part& part : _mesh->Clustered().Parts) {
        if (Mat4 toWorld; BoneToWorld(*_mesh, part.Bone, toWorld))
            box.Add(Affine::From(toWorld).Around(part.Bounds));
    }
    return box.IsEmpty() ? Bounds{} : Bounds{ToVec3(box.Min), ToVec3(box.Max)};
}

bool MeshRenderer::BoneToWorld(const Mesh&, int, Mat4& matrix) const {
    matrix = node().WorldMatrix();
    return true;
}

void MeshRenderer::OnEnable() {
    RenderScene::Current().Add(*this);
}

void MeshRenderer::OnDisable() {
    RenderScene::Current().Remove(*this);
}

namespace {

// A model that is being photographed is inactive as a whole; then only the switches inside it count.
bool IsShown(const Node& bone, const Node& model) {
    if (model.IsActive())
        return bone.IsActive();
    // Climbs from the bone and stops at the first node that the model is within, so switches
    // further up are not read.
    for (const Node* node = &bone; node && !model.IsWithin(*node); node = node->Parent().Get()) {
        if (!node->IsActiveSelf())
            return false;
    }
    return true;
}

} // namespace

bool SkinnedMeshRenderer::BoneToWorld(const Mesh& mesh, int bone, Mat4& matrix) const {
    if (bone >= std::ssize(Bones) || !Bones[bone] || !IsShown(*Bones[bone], node()))
        return false;
    const Mat4& boneToWorld = Bones[bone]->WorldMatrix();
    // Works from the right: the bind pose takes a vertex from the mesh's space to the bone's, then
    // the bone takes it to the world.
    matrix = bone < std::ssize(mesh.BindPoses) ? boneToWorld * mesh.BindPoses[bone] : boneToWorld;
    return true;
}

void MarkStatic(Node& root) {
    // A renderer that is not live only stores the flag, and is added with it once enabled.
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Include::Inactive))
        renderer->SetStatic(true);
}

} // namespace gm

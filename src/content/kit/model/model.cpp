/*
 * Takes a model from recipe to drawing, from drawing to a visible and a shadow mesh, and from
 * there to nodes with a renderer. Each stage runs when first asked for and is cached per detail,
 * so BuildOn pulls the whole chain through blueprint, mesh and shadowMesh. Live models are also
 * listed in one set, through which a single call drops the meshes nobody else holds.
 */
#include "content/kit/model/model.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "content/kit/model/bake.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace gm::models {

namespace {

std::vector<Ref<Node>> AddJoints(Node& root, const std::vector<Joint>& joints) {
    // Stays in step with `joints`, the root standing in for joint 0, so a joint's index also finds
    // its node.
    std::vector<Ref<Node>> nodes{&root};
    for (const Joint& joint : std::span(joints).subspan(1)) {
        const Joint& parent = joints[joint.Parent];
        const Quat intoParent = parent.Rotation.Inverse();
        Node& node = nodes[joint.Parent]->AddChild(joint.Name);
        // Joints are stored in the model's space and nodes relative to their parent: under an
        // unturned parent at (0, 1, 0), a joint at (0, 3, 0) gets (0, 2, 0).
        node.SetLocalPosition(intoParent * (joint.Position - parent.Position));
        node.SetLocalRotation(intoParent * joint.Rotation);
        nodes.push_back(&node);
    }
    return nodes;
}

// A model's mesh is kept for as long as a scene shows it: it should not keep the room that it grew into.
MeshPtr ShareFitted(Mesh mesh) {
    mesh.Vertices.shrink_to_fit();
    mesh.Indices.shrink_to_fit();
    return Share(std::move(mesh));
}

// Every model alive, wherever it is kept: the cast's cars and the icons' variants hold theirs apart from the two
// lists below. Never destroyed, so that models kept in other statics may leave it at exit in any order.
std::unordered_set<const Model*>& Alive() {
    static auto* alive = new std::unordered_set<const Model*>;
    return *alive;
}

std::unordered_map<ModelFunction, Model>& ModelsOfFunctions() {
    static std::unordered_map<ModelFunction, Model> models;
    return models;
}

std::map<std::string, Model>& ModelsOfNames() {
    static std::map<std::string, Model> models;
    return models;
}

} // namespace

const Model& Model::Of(ModelFunction function) {
    return ModelsOfFunctions().try_emplace(function, function).first->second;
}

const Model& Model::Named(std::string_view name, Recipe recipe) {
    // The first recipe given for a name stays: a later call with the same name gets the existing
    // Model and its own recipe is ignored.
    return ModelsOfNames().try_emplace(std::string(name), std::move(recipe)).first->second;
}

Model::Model(Recipe recipe) : _recipe(std::move(recipe)) {
    Alive().insert(this);
}

Model::Model(Model&& other) noexcept : _recipe(std::move(other._recipe)), _versions(std::move(other._versions)) {
    // The set holds addresses, so the new object needs its own entry; the moved-from one keeps its
    // entry until it is destroyed.
    Alive().insert(this);
}

Model& Model::operator=(Model&& other) noexcept {
    _recipe = std::move(other._recipe);
    _versions = std::move(other._versions);
    return *this;
}

Model::~Model() {
    Alive().erase(this);
}

void Model::LetGoOfUnusedMeshes() {
    for (const Model* model : Alive())
        model->LetGoOfMeshesIfUnused();
}

void Model::LetGoOfMeshesIfUnused() const {
    for (Version& version : _versions) {
        for (MeshPtr* mesh : {&version.Visible, &version.Shadow}) {
            // A count of 1 is the cache's own pointer. An empty slot counts 0 and is passed over.
            if (mesh->use_count() == 1)
                mesh->reset();
        }
    }
}

void Model::BuildOn(Node& root, Detail detail) const {
    const Blueprint& drawing = blueprint(detail);
    std::vector<Ref<Node>> joints = AddJoints(root, drawing.Joints);
    // With every shape on joint 0 nothing can move separately, so a plain renderer will do. One
    // shape on a part is enough to need skinning; mounts alone are not.
    const bool rigid = std::ranges::all_of(drawing.Shapes, [](const Shape& shape) { return shape.Part == 0; });

    MeshRenderer* renderer = nullptr;
    if (rigid) {
        renderer = &root.Add<MeshRenderer>(mesh(detail));
    } else {
        auto& skinned = root.Add<SkinnedMeshRenderer>(mesh(detail));
        // Bones keep the order of the drawing's joints, which is what a shape's Part counts in.
        skinned.Bones = std::move(joints);
        renderer = &skinned;
    }
    renderer->ShadowMesh = shadowMesh(detail);
    if (renderer->ShadowMesh->Indices.empty())
        renderer->Shadows = ShadowCasting::Off;
}

const Blueprint& Model::blueprint(Detail detail) const {
    std::unique_ptr<Blueprint>& drawing = VersionAt(detail).Drawing;
    if (!drawing) {
        drawing = std::make_unique<Blueprint>();
        Builder builder(*drawing, detail);
        _recipe(builder);
    }
    return *drawing;
}

const MeshPtr& Model::mesh(Detail detail) const {
    MeshPtr& mesh = VersionAt(detail).Visible;
    if (!mesh)
        mesh = ShareFitted(Bake(blueprint(detail), detail));
    // This refers to the cache's own slot. Copy the pointer to keep the mesh through
    // LetGoOfUnusedMeshes.
    return mesh;
}

const MeshPtr& Model::shadowMesh(Detail detail) const {
    MeshPtr& mesh = VersionAt(detail).Shadow;
    if (!mesh)
        mesh = ShareFitted(BakeShadow(blueprint(detail), detail));
    return mesh;
}

const Joint* Model::FindJoint(std::string_view name) const {
    const std::vector<Joint>& joints = blueprint().Joints;
    // The first joint wins when names repeat, and the pointer leads into the cached Light drawing.
    const auto joint = std::ranges::find(joints, name, &Joint::Name);
    return joint == joints.end() ? nullptr : &*joint;
}

Node& Add(Node& parent, std::string_view name, const Model& model, Detail detail) {
    Node& node = parent.AddChild(std::string(name));
    model.BuildOn(node, detail);
    return node;
}

Node& Add(Node& parent, std::string_view name, ModelFunction function, Detail detail) {
    return Add(parent, name, Model::Of(function), detail);
}

Node& PartOf(Node& model, std::string_view name) {
    const Ref<Node> part = model.FindDescendant(name);
    if (!part)
        throw std::invalid_argument("The model has no part or mount named \"" + std::string(name) + "\"");
    return *part;
}

} // namespace gm::models

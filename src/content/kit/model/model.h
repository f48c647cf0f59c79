#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "content/kit/model/builder.h"
#include "engine/render/mesh.h"

namespace gm {
class Node;
}

namespace gm::models {

// A model function and the meshes made from it. Each is built on first use and shared by every copy in the scene.
class Model {
public:
    using Recipe = std::function<void(Builder&)>;

    // For recipes with arguments. Keep the Model for as long as its meshes should be shared.
    explicit Model(Recipe recipe);
    Model(Model&& other) noexcept;
    Model& operator=(Model&& other) noexcept;
    ~Model();
    // The one Model of a plain function.
    static const Model& Of(ModelFunction function);
    // The one Model of a name, for variants of a recipe: Model::Named("house/red", [](Builder& m) { House(m, kRed); }).
    static const Model& Named(std::string_view name, Recipe recipe);
    // The meshes of every model alive that nothing outside it holds, such as the planet's once the map is left or a
    // car's once the loading screen that turned it has gone: a scene that wants one again bakes it again from its
    // drawing, which is kept.
    static void LetGoOfUnusedMeshes();

    // Makes `root` show the model: one renderer on it, and a descendant for each part and mount.
    void BuildOn(Node& root, Detail detail = Detail::Light) const;

    const Blueprint& blueprint(Detail detail = Detail::Light) const;
    // At rest. It also serves a plain MeshRenderer, particles and merged scenery.
    const MeshPtr& mesh(Detail detail = Detail::Light) const;
    const MeshPtr& shadowMesh(Detail detail = Detail::Light) const;
    Bounds bounds() const { return mesh()->ComputeBounds(); }
    // A part or mount at rest, in the model's space; null when there is none of that name.
    const Joint* FindJoint(std::string_view name) const;

private:
    struct Version {
        std::unique_ptr<Blueprint> Drawing;
        MeshPtr Visible;
        MeshPtr Shadow;
    };

    Version& VersionAt(Detail detail) const { return _versions[static_cast<size_t>(detail)]; }
    void LetGoOfMeshesIfUnused() const;

    Recipe _recipe;
    mutable std::array<Version, 3> _versions;
};

// Adds a child that shows the model.
Node& Add(Node& parent, std::string_view name, const Model& model, Detail detail = Detail::Light);
Node& Add(Node& parent, std::string_view name, ModelFunction function, Detail detail = Detail::Light);

// The node of a part or mount, anywhere below a model's node. Throws when there is none.
Node& PartOf(Node& model, std::string_view name);

} // namespace gm::models

#pragma once

#include "engine/render/mesh.h"

#include <array>
#include <string>

namespace gm::MeshSplit {

struct MeshSplitParameters {
    float GridSize = 16; // the edge of a cell, in the mesh's units
    bool SplitAxisX = true;
    bool SplitAxisY = true;
    bool SplitAxisZ = true;
    bool UseParentLayer = true;
    bool UseParentStaticFlag = true;
    bool UseParentMeshRendererSettings = true;
    bool UseVertexNormals = false;
    bool UseVertexColors = false; // with them goes the rest of a vertex's look: outline, glow and gloss
    int UvChannels = 1;
    bool GenerateColliders = false;
    bool UseConvexColliders = false;
};

// The middle of a cell.
using GridPoint = std::array<int, 3>;
std::string ToText(GridPoint point);

// Cuts a mesh into one mesh for each cell of a grid. A triangle goes whole to the cell of its centroid.
class MeshSplitter {
public:
    struct Piece {
        GridPoint Point;
        Mesh Triangles;
    };

    // Split lowers UvChannels in the parameters when the mesh has fewer.
    explicit MeshSplitter(MeshSplitParameters& parameters) : _parameters(parameters) {}

    // In the order in which the cells are first met.
    std::vector<Piece> Split(const Mesh& mesh);

private:
    void LimitUvChannels(const Mesh& mesh);
    GridPoint PointOf(Vec3 centroid) const;
    Vertex CopyOf(const Vertex& vertex) const;

    MeshSplitParameters& _parameters;
};

} // namespace gm::MeshSplit

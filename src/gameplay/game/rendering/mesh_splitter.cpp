/*
 * Sorts the triangles of a mesh into pieces by the grid cell nearest to their centroid. PointOf
 * finds the cell and CopyOf copies each corner with just the vertex data asked for. Triangles are
 * moved whole and not cut, so a piece may reach beyond its cell.
 */
#include "gameplay/game/rendering/mesh_splitter.h"

namespace gm::MeshSplit {

std::string ToText(GridPoint point) {
    return fmt::format("({}, {}, {})", point[0], point[1], point[2]);
}

std::vector<MeshSplitter::Piece> MeshSplitter::Split(const Mesh& mesh) {
    LimitUvChannels(mesh);
    std::vector<Piece> pieces;
    std::map<GridPoint, size_t> pieceAt;
    // Indices left over after the last full triangle are ignored: with 8 of them, first takes the
    // values 0 and 3.
    for (size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        const auto corners = std::span(mesh.Indices).subspan(first, 3);
        Vec3 sum;
        for (const uint32_t corner : corners)
            sum += mesh.Vertices[corner].Position;

        const GridPoint point = PointOf(sum / 3);
        // The map holds positions and not pointers, since pieces moves its elements as it grows.
        const auto [entry, isNew] = pieceAt.try_emplace(point, pieces.size());
        if (isNew)
            pieces.emplace_back(Piece{point}).Triangles.Name = "Submesh " + ToText(point);
        Mesh& piece = pieces[entry->second].Triangles;
        for (const uint32_t corner : corners)
            piece.Indices.push_back(piece.AddVertex(CopyOf(mesh.Vertices[corner])));
    }
    return pieces;
}

// Our meshes have room for one channel, and one that never sets it has none.
void MeshSplitter::LimitUvChannels(const Mesh& mesh) {
    // A mesh whose coordinates are all zero counts as having no channel.
    const int channels = std::ranges::any_of(mesh.Vertices, [](const Vertex& v) { return v.Uv != Vec2::Zero; }) ? 1 : 0;
    if (_parameters.UvChannels <= channels)
        return;
    Log::Warning("Mesh split parameters have more uv channels ({0}) than mesh. Changing uv channels to {1}",
                 _parameters.UvChannels, channels);
    _parameters.UvChannels = channels;
}

GridPoint MeshSplitter::PointOf(Vec3 centroid) const {
    const auto snap = [size = _parameters.GridSize](bool isSplit, float coordinate) {
        // On a grid of 2, a coordinate of 4.6 becomes 2.3, rounds to 2 and gives 4. An axis that
        // is not split gives 0 throughout, so it separates nothing.
        return isSplit ? RoundToInt(static_cast<float>(RoundToInt(coordinate / size)) * size) : 0;
    };
    return {snap(_parameters.SplitAxisX, centroid.x), snap(_parameters.SplitAxisY, centroid.y),
            snap(_parameters.SplitAxisZ, centroid.z)};
}

Vertex MeshSplitter::CopyOf(const Vertex& vertex) const {
    // Whatever is not copied below keeps the defaults of Vertex.
    Vertex copy{.Position = vertex.Position};
    if (_parameters.UvChannels > 0)
        copy.Uv = vertex.Uv;
    if (_parameters.UseVertexNormals) {
        copy.Normal = vertex.Normal;
        copy.OutlineNormal = vertex.OutlineNormal;
    }
    if (_parameters.UseVertexColors) {
        copy.Color = vertex.Color;
        copy.Outline = vertex.Outline;
        copy.Glow = vertex.Glow;
        copy.Gloss = vertex.Gloss;
    }
    return copy;
}

} // namespace gm::MeshSplit

#pragma once

// A drawn form as bytes, one string a cluster, so that two can be told equal down to the last bit.

#include <string>
#include <vector>

#include "engine/render/pipeline/clustered_mesh.h"

namespace gm {

inline std::vector<std::string> ClusterBytes(const ClusteredMesh& mesh) {
    std::vector<std::string> clusters;
    for (const ClusteredMesh::Part& part : mesh.Parts) {
        for (const ClusteredMesh::Cluster& cluster : part.Clusters) {
            std::string& bytes = clusters.emplace_back();
            const auto add = [&bytes](const void* data, size_t size) {
                bytes.append(static_cast<const char*>(data), size);
            };
            add(&part.Section, sizeof part.Section);
            add(&part.Bone, sizeof part.Bone);
            add(&cluster.Bounds, sizeof cluster.Bounds);
            add(&cluster.Matte, sizeof cluster.Matte);
            add(cluster.Vertices.data(), cluster.Vertices.size() * sizeof(ClusterVertex));
            add(cluster.Uvs.data(), cluster.Uvs.size() * sizeof(Vec2));
            for (const ClusteredMesh::Face& face : cluster.Faces) { // field by field, as a face has padding
                add(&face.Normal, sizeof face.Normal);
                add(&face.Offset, sizeof face.Offset);
                add(face.Corners.data(), face.Corners.size());
                add(face.OutlineCorners.data(), face.OutlineCorners.size());
                add(&face.Outlined, sizeof face.Outlined);
            }
        }
    }
    return clusters;
}

} // namespace gm

#include "content/kit/model/surface.h"

#include <algorithm>
#include <cmath>

namespace gm::models {

namespace {

constexpr float kSamePoint = 1e-4f;

bool Coincide(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < kSamePoint && std::abs(a.y - b.y) < kSamePoint && std::abs(a.z - b.z) < kSamePoint;
}

} // namespace

int Surface::AddPoint(Vec3 point) {
    const auto twin = std::ranges::find_if(Points, [&](Vec3 other) { return Coincide(point, other); });
    const int index = static_cast<int>(twin - Points.begin());
    if (twin == Points.end())
        Points.push_back(point);
    return index;
}

void Surface::AddFace(std::initializer_list<int> corners, bool flat) {
    Face face{.Flat = flat};
    for (const int corner : corners) {
        if (std::ranges::count(face.corners(), corner) == 0)
            face.Points[face.Count++] = corner;
    }
    if (face.Count >= 3 && AreaNormal(face).Length() > kSamePoint * kSamePoint)
        Faces.push_back(face);
}

void Surface::TurnInsideOut() {
    for (Face& face : Faces)
        std::reverse(face.Points.begin() + 1, face.Points.begin() + face.Count);
}

Vec3 Surface::AreaNormal(const Face& face) const {
    const auto corner = [&](int i) { return Points[face.Points[i % face.Count]]; };
    return Cross(corner(2) - corner(0), corner(3) - corner(1)) * 0.5f;
}

Vec3 Surface::Centre(const Face& face) const {
    Vec3 sum;
    for (const int corner : face.corners())
        sum += Points[corner];
    return sum / static_cast<float>(face.Count);
}

} // namespace gm::models

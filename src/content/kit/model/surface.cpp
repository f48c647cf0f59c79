#include "content/kit/model/surface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace gm::models {

namespace {

constexpr float kSamePoint = 1e-4f;

bool Coincide(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < kSamePoint && std::abs(a.y - b.y) < kSamePoint && std::abs(a.z - b.z) < kSamePoint;
}

struct Cell {
    int64_t X, Y, Z;
};

Cell CellOf(Vec3 point) {
    const auto at = [](float coordinate) { return static_cast<int64_t>(std::floor(coordinate / kSamePoint)); };
    return {at(point.x), at(point.y), at(point.z)};
}

// 21 bits an axis: a million cells, 100 units at the cell's width. Cells further apart than that may share a key, which
// costs a comparison and no more.
uint64_t KeyOf(Cell cell) {
    constexpr uint64_t kMask = (uint64_t{1} << 21) - 1;
    const auto bits = [](int64_t at) { return static_cast<uint64_t>(at) & kMask; };
    return bits(cell.X) | bits(cell.Y) << 21 | bits(cell.Z) << 42;
}

} // namespace

// The first point added that coincides with this one, as a search of all of them in order would find.
int Surface::AddPoint(Vec3 point) {
    if (_cellHeads.empty() && !Points.empty())
        Relearn();
    const Cell cell = CellOf(point);
    int twin = INT_MAX;
    for (int64_t dx = -1; dx <= 1; ++dx) {
        for (int64_t dy = -1; dy <= 1; ++dy) {
            for (int64_t dz = -1; dz <= 1; ++dz) {
                const auto head = _cellHeads.find(KeyOf({cell.X + dx, cell.Y + dy, cell.Z + dz}));
                for (int index = head == _cellHeads.end() ? -1 : head->second; index >= 0; index = _nextInCell[index]) {
                    if (index < twin && Coincide(point, Points[index]))
                        twin = index;
                }
            }
        }
    }
    if (twin != INT_MAX)
        return twin;
    Points.push_back(point);
    Learn(static_cast<int>(Points.size()) - 1);
    return static_cast<int>(Points.size()) - 1;
}

void Surface::Seal() {
    // Assigned {}, either would be emptied and keep its room.
    std::exchange(_cellHeads, {});
    std::exchange(_nextInCell, {});
}

// The point goes at the head of its cell's chain.
void Surface::Learn(int index) {
    const auto [head, isNew] = _cellHeads.try_emplace(KeyOf(CellOf(Points[index])), index);
    _nextInCell.push_back(isNew ? -1 : head->second);
    head->second = index;
}

void Surface::Relearn() {
    _nextInCell.reserve(Points.size());
    for (int index = 0; index < static_cast<int>(Points.size()); ++index)
        Learn(index);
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

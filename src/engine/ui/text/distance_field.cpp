/*
 * Bakes closed contours into a grid of bytes that tell how far each texel lies inside or outside
 * the shape. FieldAround sizes the grid, EdgesOf moves the contours into its coordinates,
 * MeasureFrom finds the distance to the nearest edge, and FindCrossings tells inside from outside.
 * The distance has no sign until the last loop joins the two.
 */
#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace gm {
namespace {

constexpr float kSpread = kFieldSpread;

struct Edge {
    Vec2 from;
    Vec2 to;
};

// The contours' edges, measured from `origin` so that texel centres lie on whole numbers.
std::vector<Edge> EdgesOf(const std::vector<Contour>& contours, Vec2 origin) {
    // Texel 0 has its centre half a unit past the origin; taking that off lets the loops use x and
    // y as positions directly.
    const Vec2 firstCentre = origin + Vec2{0.5f, 0.5f};
    std::vector<Edge> edges;
    for (const Contour& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            // The remainder joins the last point to the first, so a contour need not repeat its
            // start.
            edges.push_back({contour[i] - firstCentre, contour[(i + 1) % contour.size()] - firstCentre});
        }
    }
    return edges;
}

DistanceField FieldAround(const std::vector<Contour>& contours) {
    Vec2 low = contours.front().front();
    Vec2 high = low;
    for (const Contour& contour : contours) {
        for (Vec2 point : contour) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    DistanceField field;
    // A margin of the spread on every side leaves room for the distance to run out before the grid
    // ends.
    field.origin = {std::floor(low.x) - kSpread, std::floor(low.y) - kSpread};
    field.width = static_cast<int>(std::ceil(high.x + kSpread - field.origin.x));
    field.height = static_cast<int>(std::ceil(high.y + kSpread - field.origin.y));
    field.texels.resize(field.width * field.height);
    return field;
}

// Lowers the squared distance of every texel within the spread of the edge.
void MeasureFrom(const Edge& edge, const DistanceField& field, std::vector<float>& squared) {
    const Vec2 along = edge.to - edge.from;
    // The lower bound avoids a division by zero when two points coincide; t is then 0 and the edge
    // counts as a point.
    const float inverseLength = 1 / std::max(along.x * along.x + along.y * along.y, 1e-9f);
    const int left = std::max(0, static_cast<int>(std::min(edge.from.x, edge.to.x) - kSpread));
    const int right = std::min(field.width - 1, static_cast<int>(std::max(edge.from.x, edge.to.x) + kSpread));
    const int bottom = std::max(0, static_cast<int>(std::min(edge.from.y, edge.to.y) - kSpread));
    const int top = std::min(field.height - 1, static_cast<int>(std::max(edge.from.y, edge.to.y) + kSpread));
    for (int y = bottom; y <= top; ++y) {
        float* row = &squared[y * field.width];
        for (int x = left; x <= right; ++x) {
            const float px = x - edge.from.x;
            const float py = y - edge.from.y;
            // The nearest point of the edge, held between its ends. For an edge from (0, 0) to
            // (10, 0) and the texel (12, 3), t is cut from 1.2 to 1, and the squared distance is 2
            // * 2 + 3 * 3 = 13.
            const float t = std::clamp((px * along.x + py * along.y) * inverseLength, 0.0f, 1.0f);
            const float dx = px - t * along.x;
            const float dy = py - t * along.y;
            row[x] = std::min(row[x], dx * dx + dy * dy);
        }
    }
}

// For each texel of a row, how the winding number changes on the way to it from its left neighbour.
void FindCrossings(const std::vector<Edge>& edges, int y, std::vector<int>& crossings) {
    std::ranges::fill(crossings, 0);
    for (const Edge& edge : edges) {
        // An end exactly on the row counts as below it. At y = 5, edges from 2 to 5 and from 5 to
        // 8 thus give one crossing, not two. Level edges drop out here, so the division below is
        // never by zero.
        if ((edge.from.y <= y) == (edge.to.y <= y))
            continue;
        const float x = edge.from.x + (y - edge.from.y) / (edge.to.y - edge.from.y) * (edge.to.x - edge.from.x);
        // Counted at the first texel at or right of the crossing: x = 3.2 goes to texel 4. Rising
        // edges add one, falling edges take one away.
        crossings[static_cast<int>(std::ceil(x))] += edge.to.y > edge.from.y ? 1 : -1;
    }
}

} // namespace

DistanceField BakeDistanceField(const std::vector<Contour>& contours) {
    if (contours.empty() || contours.front().empty())
        return {};
    DistanceField field = FieldAround(contours);
    const std::vector<Edge> edges = EdgesOf(contours, field.origin);

    // Starting at the full spread also caps the distance, which keeps the result within a byte.
    std::vector<float> squared(field.texels.size(), kSpread * kSpread);
    for (const Edge& edge : edges)
        MeasureFrom(edge, field, squared);

    std::vector<int> crossings(field.width);
    for (int y = 0; y < field.height; ++y) {
        FindCrossings(edges, y, crossings);
        int winding = 0;
        for (int x = 0; x < field.width; ++x) {
            winding += crossings[x];
            const int index = y * field.width + x;
            // Any winding but zero is inside. Overlapping contours of the same direction give 2
            // and stay filled, while a hole must run the other way round to come to 0.
            const float inward = std::sqrt(squared[index]) * (winding != 0 ? 1 : -1);
            // An edge gives 128, half the spread inside gives 191, and the full spread gives 255
            // inside or 0 outside.
            field.texels[index] = static_cast<uint8_t>(std::lround(127.5f + 127.5f * inward / kSpread));
        }
    }
    return field;
}

} // namespace gm

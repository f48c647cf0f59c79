/*
 * Keeps mesh renderers in two lists, moving and static, and hands those that a view may need to
 * its renderer. Static ones are grouped by ground square, so that one box test can dismiss a whole
 * group. Changes to the static list only mark the groups stale; RefreshCells rebuilds them when
 * they are next asked for.
 */
#include "engine/render/pipeline/render_scene.h"

#include "engine/render/pipeline/view_renderer.h"

namespace gm {
namespace {

constexpr float kCellSize = 16;

} // namespace

std::vector<MeshRenderer*>& RenderScene::ListOf(const MeshRenderer& renderer) {
    return renderer.IsStatic() ? _static : _moving;
}

void RenderScene::Add(MeshRenderer& renderer) {
    std::vector<MeshRenderer*>& list = ListOf(renderer);
    renderer._slot = list.size();
    list.push_back(&renderer);
    _cellsStale |= renderer.IsStatic();
}

void RenderScene::Remove(MeshRenderer& renderer) {
    // The last renderer takes over the freed slot, so removal costs the same at any length but
    // changes the order. The list is chosen by IsStatic again, so that must answer as it did in
    // Add.
    std::vector<MeshRenderer*>& list = ListOf(renderer);
    list.back()->_slot = renderer._slot;
    list[renderer._slot] = list.back();
    list.pop_back();
    _cellsStale |= renderer.IsStatic();
}

void RenderScene::RefreshCells() {
    if (!std::exchange(_cellsStale, false))
        return;
    _placed.clear();
    for (size_t slot = 0; slot < _static.size(); ++slot) {
        const Bounds bounds = _static[slot]->WorldBounds();
        const Vec3 square = bounds.Center() / kCellSize;
        // A renderer with empty bounds gets no place, and SubmitTo therefore passes it over.
        if (!bounds.IsEmpty())
            _placed.push_back(
                {{Lanes(bounds.Min), Lanes(bounds.Max)}, {FloorToInt(square.x), FloorToInt(square.z)}, slot});
    }
    // Sorting by square brings each square's renderers together, so that First and Count can
    // describe a cell.
    std::ranges::sort(_placed, {}, [](const Placed& placed) { return std::pair(placed.Square, placed.Slot); });

    _cells.clear();
    _sceneryBounds = {};
    for (size_t i = 0; i < _placed.size(); ++i) {
        if (i == 0 || _placed[i].Square != _placed[i - 1].Square)
            _cells.push_back({.First = i});
        _cells.back().Bounds.Add(_placed[i].Bounds);
        ++_cells.back().Count;
        _sceneryBounds.Add(_placed[i].Bounds);
    }
}

float RenderScene::LowestScenery() {
    RefreshCells();
    return _sceneryBounds.IsEmpty() ? -kInfinity : _sceneryBounds.Min.y;
}

void RenderScene::SubmitTo(ViewRenderer& renderer) {
    RefreshCells();
    for (const Cell& cell : _cells) {
        if (!renderer.Needs(cell.Bounds))
            continue;
        for (const Placed& placed : std::span(_placed).subspan(cell.First, cell.Count)) {
            if (renderer.Needs(placed.Bounds))
                renderer.Submit(*_static[placed.Slot]);
        }
    }
    for (const MeshRenderer* moving : _moving)
        renderer.Submit(*moving);
    for (DynamicRenderer* dynamic : DynamicRenderers)
        renderer.Submit(*dynamic);
}

} // namespace gm

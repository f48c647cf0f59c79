#pragma once

#include "engine/core/global.h"
#include "engine/render/environment.h"
#include "engine/render/pipeline/simd.h"

#include <vector>

namespace gm {

class Camera;
class DynamicRenderer;
class Light;
class MeshRenderer;
class ViewRenderer;

// Everything that is live and has to do with drawing. Components enter and leave it by themselves.
class RenderScene : public Service<RenderScene> {
public:
    // Each in the order enabled.
    std::vector<Camera*> Cameras;
    std::vector<const Light*> Lights;
    std::vector<Environment*> Environments;
    std::vector<DynamicRenderer*> DynamicRenderers;
    Atmosphere DefaultAtmosphere;

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void OnSceneryChanged() { _cellsStale = true; }

    // The height of the lowest static point; very low when nothing is static.
    float LowestScenery();
    void SubmitTo(ViewRenderer& renderer);

private:
    struct Placed {
        Box Bounds;
        std::pair<int, int> Square;
        size_t Slot; // in _static
    };

    // The static renderers whose middle lies in one square of the ground.
    struct Cell {
        Box Bounds;
        size_t First = 0; // in _placed
        size_t Count = 0;
    };

    std::vector<MeshRenderer*>& ListOf(const MeshRenderer& renderer);
    void RefreshCells();

    std::vector<MeshRenderer*> _moving;
    std::vector<MeshRenderer*> _static;
    std::vector<Placed> _placed;
    std::vector<Cell> _cells;
    Box _sceneryBounds;
    bool _cellsStale = false;
};

} // namespace gm

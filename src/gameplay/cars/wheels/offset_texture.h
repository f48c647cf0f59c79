#pragma once

#include "engine/scene/component.h"

namespace gm {

class MeshRenderer;

// Scrolls one material's texture sideways: a tracked chassis.
class OffsetTexture : public Component {
public:
    Ref<MeshRenderer> mesh;
    int indexMat = 0;
    float speed = 0.05f; // texture widths a frame, at a percent of 1

    void IsActive(bool isActive) { _isActive = isActive; }
    // A factor on the speed; negative scrolls backwards.
    void SetPercent(float percent) { _percent = percent; }

private:
    void OnEnable() override { _isActive = true; }
    void OnFrame() override;

    float _percent = 1;
    float _offsetX = 0;
    bool _isActive = false;
};

} // namespace gm

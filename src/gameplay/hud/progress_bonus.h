#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace gm {

class MeshRenderer;

// The segments of a pickup's place, which light one by one while the pickup comes back.
class ProgressBonus : public Component {
public:
    virtual int GetMaxCountProgress() const { return 0; }
    virtual void SetActiveIndicatorByIndex(int /*index*/) {}
    virtual void SetAllActive() {}
    virtual void SetAllDeactive() {}
};

// A node for each segment, with the renderer on its first child.
class ProgressBonusVer1 : public ProgressBonus {
public:
    MaterialPtr MaterialActiveProgress, MaterialDeActiveProgress;
    RefList<Node> ProgressObjs;

    int GetMaxCountProgress() const override { return static_cast<int>(ProgressObjs.size()); }
    void SetActiveIndicatorByIndex(int index) override { Paint(index, MaterialActiveProgress); }
    void SetAllActive() override { PaintAll(MaterialActiveProgress); }
    void SetAllDeactive() override { PaintAll(MaterialDeActiveProgress); }

private:
    void Paint(int index, const MaterialPtr& material);
    void PaintAll(const MaterialPtr& material);
};

// One renderer, with a material slot for each segment.
class ProgressBonusVer2 : public ProgressBonus {
public:
    MaterialPtr MaterialActiveProgress, MaterialDeActiveProgress;
    Ref<MeshRenderer> RendererMesh;

    int GetMaxCountProgress() const override;
    void SetActiveIndicatorByIndex(int index) override;
    void SetAllActive() override { PaintAll(MaterialActiveProgress); }
    void SetAllDeactive() override { PaintAll(MaterialDeActiveProgress); }

private:
    void PaintAll(const MaterialPtr& material);
};

} // namespace gm

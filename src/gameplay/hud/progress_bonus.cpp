/*
 * Colours a pickup's progress segments in two ways: one renderer per segment node, or one shared
 * renderer whose own material slots set the count.
 */
#include "gameplay/hud/progress_bonus.h"

#include "engine/render/mesh_renderer.h"

namespace gm {

void ProgressBonusVer1::Paint(int index, const MaterialPtr& material) {
    ProgressObjs.at(index)->Child(0).Get<MeshRenderer>()->SetMaterial(material);
}

void ProgressBonusVer1::PaintAll(const MaterialPtr& material) {
    for (int index = 0; index < GetMaxCountProgress(); ++index)
        Paint(index, material);
}

int ProgressBonusVer2::GetMaxCountProgress() const {
    return static_cast<int>(RendererMesh->Materials().size());
}

void ProgressBonusVer2::SetActiveIndicatorByIndex(int index) {
    RendererMesh->SetMaterial(MaterialActiveProgress, index);
}

void ProgressBonusVer2::PaintAll(const MaterialPtr& material) {
    // Replaces the whole list at once, sized from the slots there now, so the segment count
    // survives the repaint.
    RendererMesh->SetMaterials(std::vector<MaterialPtr>(GetMaxCountProgress(), material));
}

} // namespace gm

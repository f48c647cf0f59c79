#pragma once

#include "content/kit/model/icon.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {

struct SheetCard {
    std::string Label;
    const models::Model* Model = nullptr;
    SnapshotSettings View = models::kIconView; // the sheet sets its size and outline
    Color Backdrop = Color::Hex(0xFFC864);
    Color Band = Color::Hex(0x2478EE); // behind the label
};

// Fills the exhibit's screen with a card for each model, with its name and its triangles at that detail, and saves it.
void SaveModelSheet(Studio& studio, std::string_view name, const std::vector<SheetCard>& cards, int columns,
                    models::Detail detail = models::Detail::Fine);

} // namespace gm::lab

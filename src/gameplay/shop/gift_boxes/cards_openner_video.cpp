#include "gameplay/shop/gift_boxes/cards_openner_video.h"

namespace gm {

// Also at the start, for packs set up after the component was added.
void Cards_Openner_video::OnStart() {
    OnEnable();
}

void Cards_Openner_video::OnEnable() {
    _count = static_cast<int>(Packs.size());
    _count2 = 0;
    for (const Pack& pack : Packs)
        _count2 += static_cast<int>(pack.List.size());
}

void Cards_Openner_video::OnFrame() {
    for (const Pack& pack : Packs)
        for (const Ref<Node>& object : pack.List)
            if (object && object->IsActiveSelf() != pack.On)
                object->SetActive(pack.On);
}

void Cards_Openner_video::ShowOnly(std::size_t index) {
    for (std::size_t i = 0; i < Packs.size(); ++i)
        Packs[i].On = i == index;
}

} // namespace gm

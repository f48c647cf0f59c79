#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gm {

// Sets of objects that come and go together, such as a sealed card pack and the card that it opens to. Every frame
// each object of a pack is active exactly while its pack is on, so a pack is switched by its flag alone.
class Cards_Openner_video : public Component {
public:
    struct Pack {
        bool On = false;
        RefList<Node> List;
    };

    std::vector<Pack> Packs;

    // Turns on the pack at `index` and every other one off.
    void ShowOnly(std::size_t index);
    // As counted when the component started or was last enabled.
    int PackCount() const { return _count; }
    int ObjectCount() const { return _count2; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    int _count = 0;
    int _count2 = 0;
};

} // namespace gm

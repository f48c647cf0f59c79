#pragma once

#include "gameplay/hud/notice_queue.h"
#include "gameplay/level/objects/collectible_object.h"

namespace gm {

class Animator;
class Label;

// Shows what has been picked up, one notice after another.
class HUD_PickingBoosters : public Component {
public:
    Ref<Node> imgBomb, imgHP, imgTurbo, imgRubies;
    Ref<Label> textBomb, textHP, textTurbo, textRubies;
    Ref<Animator> pickingBoosters;

    void AddPickingCollectibleToShowList(CollectibleObject::Type type, int count);
    // For the rest of the level.
    void Stop();
    void OnReInitLanguage();

private:
    void OnStart() override;
    void ShowNotice(CollectibleObject::Type type, int count);

    std::string _cahedStr_Bomb, _cahedStr_Bombs, _cahedStr_HP, _cahedStr_Turbo;
    NoticeQueue _listPickingCollectible;
    RoutineHandle _pickingListDalayerCor;
};

} // namespace gm

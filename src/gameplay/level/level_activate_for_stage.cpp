#include "gameplay/level/level_activate_for_stage.h"

#include "gameplay/save/progress_levels.h"

namespace gm {

void Level_ActivateForStage::OnStart() {
    const auto* saved = Progress::levels().GetCurrentLevel();
    SetStage(saved ? saved->StageCurrent : 0);
}

void Level_ActivateForStage::SetStage(int stage) {
    const bool isBoxHunt = Progress::levels().IsBoxActivate_onCurrentLevel();
    for (int index = 0; index < std::ssize(Stages); ++index) {
        if (!Stages[index])
            Log::Error("ERROR!!!!   Level_ActivateForStage index {}", index);
        else if (index == stage && !isBoxHunt)
            Stages[index]->SetActive(true);
        else
            Stages[index]->DestroyNow(); // or a search for inactive objects in this frame would find another stage's
    }
}

} // namespace gm

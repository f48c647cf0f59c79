/*
 * Shows one film's entry in the replay list and starts its replay on request. Whether the film is
 * unlocked is read from the saved progress at each refresh and again at each press, never kept
 * here. Init and OnEnable both end in a refresh, so the entry is redrawn whichever of them comes
 * last.
 */
#include "gameplay/tutorial/cinema/map_ui_cinema_cinematic.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {

void Map_UI_Cinema_Cinematic::OnEnable() {
    stateAnimator->RetainsState = true;
    _presses.Listen(this, {{watchCinematicBtn, &Map_UI_Cinema_Cinematic::Watch_Press}});
    ReInit();
}

void Map_UI_Cinema_Cinematic::Init(int index, CinemaConfig::Cinematic cinematicData) {
    _index = index;
    _cinematicData = std::move(cinematicData);
    ReInit();
}

// A film with no saved entry counts as locked.
bool Map_UI_Cinema_Cinematic::IsUnlocked() const {
    const auto* saved = Progress::cinema().GetCinematicByType(_cinematicData.type);
    return saved && saved->isUnlocked;
}

void Map_UI_Cinema_Cinematic::ReInit() {
    if (ico && !_cinematicData.ico.empty())
        ico->SetSprite(Sprite(_cinematicData.ico));
    if (caption)
        caption->SetKey(_cinematicData.caption);
    // The index counts from 0 and the label from 1: index 0 reads "1".
    if (number)
        number->SetText(std::to_string(_index + 1));
    const bool unlocked = IsUnlocked();
    stateAnimator->SetBool(tutorial_anim::kIsUnlocked, unlocked);
    stateAnimator->SetBool(tutorial_anim::kIsUnlocking, unlocked);
}

void Map_UI_Cinema_Cinematic::Watch_Press() {
    if (IsUnlocked() && cinema)
        cinema->ShowCinematic(_cinematicData.sceneName);
}

} // namespace gm

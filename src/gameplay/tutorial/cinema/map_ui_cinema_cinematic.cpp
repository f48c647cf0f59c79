#include "gameplay/tutorial/cinema/map_ui_cinema_cinematic.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/tutorial/map_ui_cinema.h"

namespace gm {
namespace {

using Film = CinemaConfig::CinematicNameType;

} // namespace

void Map_UI_Cinema_Cinematic::OnEnable() {
    stateAnimator->RetainsState = true;
    watchCinematicBtn->OnClick.Add(this, &Map_UI_Cinema_Cinematic::Watch_Press);
    ReInit();
}

void Map_UI_Cinema_Cinematic::OnDisable() {
    watchCinematicBtn->OnClick.RemoveAllOf(this);
}

bool Map_UI_Cinema_Cinematic::IsUnlocked() const {
    const auto* saved = Progress::cinema().GetCinematicByType(static_cast<Film>(cinematicType));
    return saved && saved->isUnlocked;
}

void Map_UI_Cinema_Cinematic::ReInit() {
    const bool unlocked = IsUnlocked();
    stateAnimator->SetBool("is_UNLOCKED", unlocked);
    stateAnimator->SetBool("is_UNLOCKING", unlocked);
}

void Map_UI_Cinema_Cinematic::Watch_Press() {
    const auto* film = CinemaConfig::instance().GetCinematicByType(static_cast<Film>(cinematicType));
    if (IsUnlocked() && film && cinema)
        cinema->ShowCinematic(film->sceneName);
}

} // namespace gm

/*
 * Plays a tutorial film until it has once been seen to its end, clearing the scene before it and
 * putting it back after. TryPlayCinematic starts the animator and the HUD lines, moves up to two
 * enemies aside and hides ListToOFF; OnCinematicEnd, handed to the panel as a callback, undoes
 * this. They share the saved positions, so the end must follow a start that returned true. The
 * save flag is set at the end, so a film that was cut short does not count as seen.
 */
#include "gameplay/cinematics/tutorial_cocon_cinematic.h"

#include "engine/animation/animator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/tutorial_steps.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {
namespace {

void SetShown(const RefList<Node>& nodes, bool shown) {
    for (const Ref<Node>& item : nodes) {
        if (item)
            item->SetActive(shown);
    }
}

// A parked car must not fall or drive off while it waits.
Vec3 Park(const Ref<Node>& enemy, Vec3 spot) {
    // With no node the spot itself comes back; OnCinematicEnd tests the same reference, so that
    // value goes unused.
    if (!enemy)
        return spot;
    enemy->SetActive(true);
    // Read before the move, since this is the place OnCinematicEnd restores.
    const Vec3 was = enemy->Position();
    enemy->SetPosition(spot);
    return was;
}

} // namespace

bool Tutorial_CoconCinematic::TryPlayCinematic() {
    if (Progress::game().Tutorial_Cocoon_Cinematic_Compleate)
        return false;
    animator->SetBool(tutorial_anim::kIsOn, true);
    if (const Ref<HUD_Controller> panel = Level_Controller::PlayPanel())
        panel->SetTutorialCinematicLines(true, Bind(this, &Tutorial_CoconCinematic::OnCinematicEnd), "05_cocoon");
    LogTutorialStep("18_cinematic_cocoon_start");

    node().SetActive(true);
    // One enemy set beforehand is enough to stop the search; the other then stays empty and is
    // passed over.
    if (!Enemy1 && !Enemy2)
        TakeNearestEnemies();
    _posEnemy1 = Park(Enemy1, kParkEnemy1);
    _posEnemy2 = Park(Enemy2, kParkEnemy2);
    SetShown(ListToOFF, false);
    return true;
}

// The level's own enemies nearest the film, who would otherwise stand in it.
void Tutorial_CoconCinematic::TakeNearestEnemies() {
    RefList<Car_Enemy> enemies = FindComponents<Car_Enemy>();
    const Vec3 here = node().Position();
    // Cars at distances 30, 10 and 20 make the one at 10 Enemy1 and the one at 20 Enemy2.
    std::ranges::sort(enemies, {},
                      [here](const Ref<Car_Enemy>& car) { return Distance(car->node().Position(), here); });
    if (!enemies.empty())
        Enemy1 = enemies[0]->node();
    if (enemies.size() > 1)
        Enemy2 = enemies[1]->node();
}

void Tutorial_CoconCinematic::OnCinematicEnd() {
    if (IsEndCinematic())
        return; // the skip and the last state in one frame
    Cinematic::OnCinematicEnd();
    Progress::game().Tutorial_Cocoon_Cinematic_Compleate = true;
    LogTutorialStep("19_cinematic_cocoon_finish");
    SetShown(ListToOFF, true);
    if (Enemy1)
        Enemy1->SetPosition(_posEnemy1);
    if (Enemy2)
        Enemy2->SetPosition(_posEnemy2);
    if (const Ref<HUD_Controller> panel = Level_Controller::PlayPanel())
        panel->SetTutorialCinematicLines(false, nullptr, "");
    node().SetActive(false);
}

} // namespace gm

/*
 * Polls the level's car each frame, copying its hit points and turbo to the bars and the level's
 * currency to the ruby counter. Bars are set each frame, but the numbers are rewritten only when
 * they differ from the last ones shown.
 */
#include "gameplay/hud/hud_player_card.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr float kFullTurbo = 100;
constexpr float kLowHealth = 0.25f; // of the full hit points: the warning's line

} // namespace

void HUD_PlayerCard::OnEnable() {
    _rubies = 0;
    // Shown health is never negative, so the first frame with a car is sure to write the text.
    _health = -1;
    RubiesText->SetText("0");
}

// Read each frame rather than told: the car's listeners belong to the buttons.
void HUD_PlayerCard::OnFrame() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Player)
        return;
    const Car_Player& car = *level->Player;
    const float share = car.HP_StartPoints > 0 ? Clamp01(car.HP_CurrentPoints / car.HP_StartPoints) : 0;
    HealthFill->SetFillAmount(share);
    // Of 100 full points, 24 left sets the warning; 25 does not, and neither does 0, so a wreck
    // stops it.
    if (HealthAnimator)
        HealthAnimator->SetBool(hud_anim::kIsLow, share > 0 && share < kLowHealth);
    TurboFill->SetFillAmount(Clamp01(car.Turbo_CurrentPercent / kFullTurbo));
    // Rounded up, so that 0.3 of a point still reads 1 and a car with points left never reads 0.
    if (const int health = std::max(ToInt(std::ceil(car.HP_CurrentPoints)), 0); health != _health) {
        _health = health;
        HealthText->SetText(ToText(health));
    }
    if (level->Currency != _rubies) {
        // Spending changes the number without the gain animation.
        if (level->Currency > _rubies)
            RubiesAnimator->SetTrigger(hud_anim::kIsGain);
        _rubies = level->Currency;
        RubiesText->SetText(ToText(_rubies));
    }
}

} // namespace gm

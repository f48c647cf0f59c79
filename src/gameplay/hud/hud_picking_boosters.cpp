/*
 * Turns pickups into short notices that take turns. Each pickup queues a closure holding its type
 * and count, and a routine started with the component plays them one by one. The words are looked
 * up ahead of time, so they must be looked up again when the language changes. After Stop nothing
 * plays the queue any more.
 */
#include "gameplay/hud/hud_picking_boosters.h"

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gameplay/hud/hud_anim.h"

namespace gm {
namespace {

// How long each notice holds the queue: of three pickups made at once, the last shows after about
// 2.2 seconds.
constexpr float kNoticeSeconds = 1.1f;

} // namespace

void HUD_PickingBoosters::OnStart() {
    OnReInitLanguage();
    _pickingListDalayerCor = StartRoutine(_listPickingCollectible.Play(kNoticeSeconds));
}

void HUD_PickingBoosters::OnReInitLanguage() {
    _cahedStr_Bomb = Localize("BOMB");
    _cahedStr_Bombs = Localize("BOMBS");
    _cahedStr_HP = Localize("HEALTH");
    _cahedStr_Turbo = Localize("TURBO");
}

void HUD_PickingBoosters::AddPickingCollectibleToShowList(CollectibleObject::Type type, int count) {
    // The words are read when the notice's turn comes, so a language change also reaches those
    // still waiting.
    _listPickingCollectible.Add([this, type, count] { ShowNotice(type, count); });
}

void HUD_PickingBoosters::Stop() {
    StopRoutine(_pickingListDalayerCor);
    _listPickingCollectible.Clear();
}

void HUD_PickingBoosters::ShowNotice(CollectibleObject::Type type, int count) {
    using enum CollectibleObject::Type;
    imgHP->SetActive(type == HP);
    imgTurbo->SetActive(type == Turbo);
    imgBomb->SetActive(type == Bomb);
    imgRubies->SetActive(type == Ruby);

    // Two bombs give "+2" and the plural word, one bomb gives "+1" and the singular.
    const auto gain = [count](const std::string& word) { return fmt::format("+{} {}", count, word); };
    if (type == HP)
        textHP->SetText(gain(_cahedStr_HP));
    else if (type == Turbo)
        textTurbo->SetText(gain(_cahedStr_Turbo));
    else if (type == Bomb)
        textBomb->SetText(gain(count == 1 ? _cahedStr_Bomb : _cahedStr_Bombs));
    pickingBoosters->SetTrigger(hud_anim::kPickingBoostersOn);
}

} // namespace gm

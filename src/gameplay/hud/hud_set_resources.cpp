/*
 * Puts the level's gatherings on the pause panel. SetResources walks a table of counters, rows and
 * labels, and hides each row whose count is not above zero; SetBonuses shows the gift box by its
 * kind and the rocket part with its picture. Both read the current level's instance, so one must
 * exist when they are called.
 */
#include "gameplay/hud/hud_set_resources.h"

#include <tuple>

#include "engine/ui/label.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

void ShowCount(Node& row, Label& text, int count) {
    row.SetActive(count > 0);
    text.SetText(ToText(count));
}

} // namespace

void HUD_SetResources::SetResources() {
    const Level_Controller& level = *Level_Controller::Instance();
    using enum PurseCounter;
    // A counter shows on the panel only if it has a line here.
    const std::tuple<PurseCounter, Ref<Node>, Ref<Label>> rows[] = {
        {Ruby, Ruby_Obj, Ruby_Text},
        {Alloy, Alloy_Obj, Alloy_Text},
        {Chems, Chems_Obj, Chems_Text},
        {Electronics, Electronics_Obj, Electronics_Text},
        {Energycell, Energycell_Obj, Energycell_Text},
        {SilverKeys, KeySilver, KeySilver_Text},
        {GoldenKeys, KeyGold, KeyGold_Text},
    };
    for (const auto& [counter, row, text] : rows) {
        if (row) // the ruby's row is optional
            ShowCount(*row, *text, *level.Gathered(counter));
    }
    if (Tickets_Obj)
        Tickets_Obj->SetActive(false);
}

void HUD_SetResources::SetBonuses() {
    const Level_Controller& level = *Level_Controller::Instance();
    // The save tells the kind of box, and the level tells whether it was collected. Until it is,
    // neither picture shows; after that any kind but golden shows as silver.
    const bool isGolden = Progress::levels().BoxOnLevel_Type == GiftBoxesConfig::GiftBox::GiftBox_Type::Golden;
    BonusesPanel_Obj->SetActive(true);
    BoxGold->SetActive(level.BoxOnLevel_Collect && isGolden);
    BoxSilver->SetActive(level.BoxOnLevel_Collect && !isGolden);
    if (level.BoxOnLevel_Collect && Tickets)
        Tickets->SetActive(false);

    const int partId = level.RocketPartOnLevel_Collect_ID;
    // An id of -1 means that no part was collected. A null part hides the node and leaves its
    // picture untouched.
    const RocketPartsConfig::Part* part = partId == -1 ? nullptr : RocketPartsConfig::instance().GetPart(partId);
    RocketPart->SetActive(part != nullptr);
    if (part)
        RocketPart_Ico->SetSprite(part->Ico);
}

} // namespace gm

#include "gameplay/shop/ui_daily_bonus.h"

#include "engine/core/log.h"

namespace gm {

void UI_DailyBonus::Show() {
    Unbuilt("UI_DailyBonus::Show");
}

void UI_DailyBonus::Hide(bool /*changeState*/) {
    Unbuilt("UI_DailyBonus::Hide");
}

} // namespace gm

/*
 * Checks that the tier strip opens already scrolled to the next tier to be taken, within the
 * limits of its travel.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/widget.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "garage_fixture.h"

namespace gm {
namespace {
class Probe : public GarageFixture {};

TEST_F(Probe, StripPlacedAtNextTier) {
    Progress::cars().GetCarInfo(1)->ActiveLevel_Upgrade = 8;
    OpenGarage();
    Tab("TUNING", 1.5f);
    Garage_UI_Upgrade& up = *garage().UI->UpgradeTiers;
    const float x = up.grid->Position().x;
    const float b = up.UpgradeButs[8]->node().Get<Widget>()->Position().x;
    Log::Info("PROBE grid {} button8 {} travel {} -> expected {}", x, b, up.scroll->Travel(0), 90 - b);
    up.ReInit();
    Log::Info("PROBE after reinit grid {}", up.grid->Position().x);
    // If the button sits at 500, the strip should stand at -410, or at the end of its travel if
    // that comes sooner.
    EXPECT_NEAR(x, std::clamp(90 - b, -up.scroll->Travel(0), 0.f), 1);
}
} // namespace
} // namespace gm

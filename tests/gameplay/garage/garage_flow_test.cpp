// The garage's categories and what each one opens.

#include "engine/animation/animator.h"
#include "engine/render/light.h"
#include "gameplay/garage/garage_minigames.h"
#include "garage_fixture.h"

namespace gm {
namespace {

using Types = CategrEnum::Types;

class GarageFlow : public GarageFixture {};

// The corner has no game yet, but its tab opens it like any other: its light comes on, its panel shows, and both go
// again with the next category.
TEST_F(GarageFlow, TheMiniGamesTabLightsItsCornerAndShowsItsPanel) {
    OpenGarage();
    const Garage_MiniGame_Controller& corner = *garage().MiniGame_Controller;
    ASSERT_TRUE(corner.Light_Obj);
    EXPECT_TRUE(corner.Light_Obj->Get<Light>()) << "the corner's light is a light";
    EXPECT_FALSE(corner.Light_Obj->IsActiveSelf());

    Tab("MINI-GAMES");
    EXPECT_EQ(garage().LastOpennedCategory, Types::minigames);
    EXPECT_EQ(*Game::currentGarageState, Game::GarageState::Minigames);
    EXPECT_TRUE(corner.Light_Obj->IsActiveSelf());
    EXPECT_TRUE(garage().UI->Minigames->ShowAnimator->GetBool("is_ON"));

    Tab("CARS");
    EXPECT_FALSE(corner.Light_Obj->IsActiveSelf());
    EXPECT_FALSE(garage().UI->Minigames->ShowAnimator->GetBool("is_ON"));
}

} // namespace
} // namespace gm

// What the car list says of a car that is not owned, and the button it offers for it.

#include "gameplay/config/cars_data.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/save/progress_game.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Offer = Garage_UI_Cars::Offer;
using Unlock = CarsData::Car::CarUnlockType;

TEST_F(GameTest, ACarNotOwnedSaysHowItIsHadAndOffersItsWay) {
    struct Case {
        const char* Name;
        Unlock Kind;
        bool ComingSoon;
        int Stars; // the player's
        std::string Text;
        Offer Button;
    };
    const Case cases[] = {
        {"too few stars", Unlock::ByStars, false, 64, "COLLECT 65 STARS", Offer::None},
        {"stars enough", Unlock::ByStars, false, 65, "COLLECT 65 STARS", Offer::Unlock},
        {"daily bonus", Unlock::ByDailyBonus, false, 0, "FIND IN DAILY BONUSES", Offer::Unlock},
        {"weekly mission", Unlock::ByWeekly, false, 0, "COMPLETE A WEEKLY MISSION", Offer::Unlock},
        // The boss of 1_6 guards it; a "*" anywhere in the text names the level.
        {"a boss", Unlock::ByMap, false, 0, "KILL THE BOSS PACK A6", Offer::Unlock},
        {"a boss to come", Unlock::ByMap, true, 0, "COMING SOON", Offer::FindInMap},
        {"nowhere yet", Unlock::None, false, 0, "", Offer::FindInMapGreyed},
        {"sold for money", Unlock::ByReal, false, 0, "", Offer::None},
    };
    CarsData::Car car = *CarsData::Instance().GetCarData(1);
    car.NeedStarsToUnlock = 65;
    car.CarLockedOn_PackIndex = 1;
    car.CarLockedOn_LevelIndex = 6;
    for (EnemiesConfig::EnemyData& enemy : EnemiesConfig::Instance().enemiesData) {
        if (enemy.type == Pool::Enemy::Car_Enemy_Boss_01)
            enemy.name = "PACK *"; // a text of the shop that has a "*"
    }
    for (const Case& c : cases) {
        car.UnlockType = c.Kind;
        car.ComingSoon = c.ComingSoon;
        Progress::game().Stars = c.Stars;
        const Garage_UI_Cars::Requirement need = Garage_UI_Cars::RequirementOf(car);
        EXPECT_EQ(need.Text, c.Text) << c.Name;
        EXPECT_EQ(need.Button, c.Button) << c.Name;
    }
}

} // namespace
} // namespace gm

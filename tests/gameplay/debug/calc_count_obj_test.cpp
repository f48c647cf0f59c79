/*
 * Runs the stage checker on loaded scenes: the fixture loads a scene, adds the checker to a fresh
 * node, hands it a mission made on the spot and reads back its list of errors. The errors that a
 * check logs are then named with ExpectError. The tool has to be made after the scene's frames
 * have run, since it is gone once more of them pass.
 */
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/debug/calc_count_obj.h"
#include "gameplay/save/progress_levels.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Kind = Missions_Level::Type;
using testing::ElementsAre;
using testing::MatchesRegex;

class LevelCheck : public GameTest {
protected:
    void Load(const char* scene) {
        Scenes::Load(scene);
        RunFrames();
        tool = Node::Create("tool").Add<CalcCountObj>(); // it removes itself once frames run
    }

    std::vector<std::string> Check(Kind kind, float target) {
        const LevelsConfig::Mission mission{.MissionType = kind, .TargetCount = target};
        // The tool gets the address of a local, which is good only until this helper returns, so
        // each check has to set a mission of its own first.
        tool->currentMission = &mission;
        tool->CalcCountObjAndCheckValid();
        return tool->listErrors;
    }

    Ref<CalcCountObj> tool;
};

// The first stage of 1_1 has one enemy car and the waves' burrows, and far fewer than 500 rubies.
TEST_F(LevelCheck, ItNamesWhatAStageLacksAndEachFaultOfAnEnemyCar) {
    Progress::levels().LastLoad_Pack = 1;
    Progress::levels().LastLoad_Level = 1;
    Load("1_1");
    EXPECT_THAT(Check(Kind::Ruby, 500),
                ElementsAre(MatchesRegex("Current rubies on scene: [0-9]+ < mission count 500")));
    ExpectError("< mission count 500");
    // Nine kills are asked where one enemy car stands. The empty list also shows that each check
    // starts its list afresh, as the ruby line is gone.
    EXPECT_TRUE(Check(Kind::EmemyKilled, 9).empty()) << "the burrows make up for the cars";
    EXPECT_EQ(tool->enemiesCount, 1);

    Node& car = tool->car_Enemies.front()->node();
    // Two faults on one car give two lines, the tag before the collider, and ElementsAre holds
    // them to that order.
    car.SetTag("Civil");
    car.Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(Check(Kind::none, 0),
                ElementsAre(car.Name() + " - tag is not Enemy", car.Name() + " - collider is disabled!"));
    ExpectError("tag is not Enemy");
    ExpectError("collider is disabled!");
}

TEST_F(LevelCheck, ASceneNotNamedForALevelIsReportedAndItsCarsStillChecked) {
    Scenes::Register("Level_Check", [](Node&) {});
    Load("Level_Check");
    // The scene is empty, yet a target of 5 rubies adds nothing to the list: levelInfo stays null,
    // and the failure is only logged.
    EXPECT_TRUE(Check(Kind::Ruby, 5).empty());
    EXPECT_EQ(tool->levelInfo, nullptr);
    ExpectError("fail load pack level");
}

} // namespace
} // namespace gm

// The eight-shooter round: shooters come on and are tuned step by step, and the round's end
// switches off what holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hazards/HOSTILEShooter.h"
#include "game/hazards/Shooter8DirSurvivalArea.h"
#include "tests/game/hazards/SurvivalFixture.h"

using namespace engine;
using game::HOSTILEShooter;
using game::Shooter8DirSurvivalArea;
using game::Shotter8DirDifSetting;

namespace {

// Builds one difficulty step from the lower bounds; the upper ones follow at +0.5 for the delay
// and +1 for the speed. Step(5, 5, 0.5, 6) gives delays of 0.5 to 1 and speeds of 6 to 7.
Shotter8DirDifSetting Step(int timeFlag, int amount, float delay, float speed) {
    Shotter8DirDifSetting s;
    s.timeFlag = timeFlag;
    s.shooterAmount = amount;
    s.shootDelay = {delay, delay + 0.5f};
    s.bulletSpeed = {speed, speed + 1.0f};
    return s;
}

class ShooterRound : public survival_test::SurvivalFixture {
protected:
    GameObject* arena = CreateObject("ShooterArena");
    Shooter8DirSurvivalArea* area = nullptr;
    std::vector<HOSTILEShooter*> shooters;

    // Fills the area and hooks it up to the manager, so it must be called before the round starts.
    // The steps come in the order the area will work through them.
    void AddArea(std::vector<Shotter8DirDifSetting> steps, int shooterCount = 8) {
        GameObject* go = CreateObject("ShooterArea");
        area = go->AddComponent<Shooter8DirSurvivalArea>();
        area->obstacleParent = arena;
        area->difSetting = std::move(steps);
        for (int i = 0; i < shooterCount; ++i) {
            GameObject* s = CreateObject("Shooter" + std::to_string(i + 1), arena);
            // Off from the beginning, so any shooter found on later was switched on by the round.
            s->SetActive(false);
            shooters.push_back(s->AddComponent<HOSTILEShooter>());
            area->shootersGo.emplace_back(shooters.back());
        }
        manager->baseSurvivalArea = area;
    }
    // One character for each shooter, the first on the left: "11000000" means that only the first
    // two are on.
    std::string On() const {
        std::string on;
        for (HOSTILEShooter* s : shooters) on += s->gameObject().activeSelf() ? '1' : '0';
        return on;
    }
};

TEST_F(ShooterRound, StepsSwitchOnAndTuneTheFirstShootersAndNeverSwitchOneOff) {
    manager->setTimer = 6;
    // The timer counts down from 6, so later steps have lower flags: step 1 waits for tick 5 and
    // step 2 for tick 3. Step 0 doesn't wait for its flag of 0; it comes with the start.
    AddArea({Step(0, 2, 1.0f, 4.0f), Step(5, 5, 0.5f, 6.0f), Step(3, 3, 0.25f, 8.0f)});
    managerObject->SetActive(true);
    Frame();
    EXPECT_EQ(On(), "00000000") << "off until the round starts";
    manager->StartSurvival();
    EXPECT_EQ(On(), "11000000") << "the first step comes on with the start";
    EXPECT_EQ(shooters[1]->shootDelay, (Vec2{1.0f, 1.5f}));
    EXPECT_EQ(shooters[1]->bulletSpeed, (Vec2{4.0f, 5.0f}));

    RunFor(3.05f);  // ticks 6 and 5
    EXPECT_EQ(area->currentDifSetting, 1);
    EXPECT_EQ(On(), "11111000");
    EXPECT_EQ(shooters[0]->bulletSpeed, (Vec2{6.0f, 7.0f})) << "the ones already on are tuned again";
    EXPECT_EQ(shooters[4]->shootDelay, (Vec2{0.5f, 1.0f}));

    // Two more seconds bring ticks 4 and 3, and only 3 is a flag.
    RunFor(2.0f);  // tick 3: fewer shooters asked for
    EXPECT_EQ(area->currentDifSetting, 2);
    EXPECT_EQ(On(), "11111000") << "a lower shooterAmount leaves the extra shooters firing";
    // Step 2 tunes the first three shooters, indexes 0 to 2. Index 3 stays on with the speeds step
    // 1 gave it.
    EXPECT_EQ(shooters[2]->bulletSpeed, (Vec2{8.0f, 9.0f}));
    EXPECT_EQ(shooters[3]->bulletSpeed, (Vec2{6.0f, 7.0f})) << "past the amount: untouched";

    RunFor(5.0f);
    EXPECT_FALSE(managerObject->activeSelf());
    EXPECT_FALSE(arena->activeSelf()) << "the end switches off what holds the shooters";
    EXPECT_TRUE(log.Contains("Finish survival"));
}

TEST_F(ShooterRound, AskingForMoreShootersThanThereAreSwitchesOnAllOfThemAndSaysSo) {
    // Twelve are asked for and three exist: the amount is cut to the shooters there are, and the
    // log names both numbers.
    AddArea({Step(0, 12, 1.0f, 4.0f)}, 3);
    Start();
    EXPECT_EQ(On(), "111");
    EXPECT_TRUE(log.Contains("shooterAmount 12 is above its 3 shooters"));
}

TEST_F(ShooterRound, AnAreaWithoutStepsSwitchesNothingOnAndSaysSo) {
    manager->setTimer = 1;
    // Eight shooters but no steps at all, so even the step that belongs to the start is missing.
    AddArea({});
    Start();
    RunFor(5.0f);
    EXPECT_TRUE(log.Contains("difSetting has no step 0"));
    EXPECT_EQ(On(), "00000000");
    // The round still runs out and ends: having no steps costs it its shooters, not its finish.
    EXPECT_FALSE(managerObject->activeSelf());
}

}  // namespace

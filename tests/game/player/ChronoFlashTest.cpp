// Chrono Flash: the history of where the player stood, the marker on its oldest place, and the
// flash back there after a frozen half second, all on game time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/support/Time.h"
#include "game/player/ButtonSkillsFixture.h"

namespace {

using game::BasicSkills;

// Walks the player north at one unit a second unless it is frozen.
class NorthWalker : public engine::Component {
public:
    engine::Ref<game::PlayerManager> hub;
    bool walking = true;
    void OnCreate() override { hub = GetComponent<game::PlayerManager>(); }
    void Tick() override {
        if (!walking || (hub.Get() != nullptr && hub->freezePlayer)) return;
        transform().SetPosition(transform().position() + engine::Vec3{0.0f, 0.0f, engine::Time::deltaTime});
    }
};

class ChronoFlashTest : public player_testing::ButtonSkillsFixture {
protected:
    void SetUp() override {
        ButtonSkillsFixture::SetUp();
        movement->SetEnabled(false);  // only the walker moves the player
        walker = player->AddComponent<NorthWalker>();
        skills->ActivateSkill(&records[static_cast<std::size_t>(BasicSkills::CHRONO_FLASH)]);
    }
    float Z() const { return Position().z; }
    // The frame on which the flash puts the player back and unfreezes it.
    bool RunUntilUnfrozen() {
        return RunUntil([&] { return !hub->freezePlayer; }, 2.0f);
    }

    NorthWalker* walker = nullptr;
};

TEST_F(ChronoFlashTest, TheFlashGoesBackAsFarAsTheHistoryReachesUpToThreeSeconds) {
    struct Case {
        float walked;  // seconds of walking since the skill became active
        float back;    // units (seconds of walking) the flash takes off
    };
    for (const Case& c : std::vector<Case>{{1.0f, 1.0f}, {2.5f, 2.5f}, {10.0f, 3.0f}}) {
        SCOPED_TRACE(c.walked);
        timelapse->positionHistory.clear();
        RunFor(c.walked);
        const float before = Z();
        Use(BasicSkills::CHRONO_FLASH);
        ASSERT_TRUE(hub->freezePlayer);
        ASSERT_TRUE(RunUntilUnfrozen());
        EXPECT_NEAR(Z(), before - c.back, 0.05f);
    }
}

TEST_F(ChronoFlashTest, TheMarkerFollowsThreeSecondsBehindAndComesOntoAPlayerStandingStill) {
    RunFor(5.0f);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(marker->transform().position().z, Z() - 3.0f, 0.05f);
    EXPECT_EQ(marker->transform().parent(), nullptr) << "left the player's hierarchy on the first frame";

    walker->walking = false;
    RunFor(3.1f);
    EXPECT_NEAR(marker->transform().position().z, Z(), 1e-4f);
    Use(BasicSkills::CHRONO_FLASH);
    ASSERT_TRUE(RunUntilUnfrozen());
    EXPECT_NEAR(Z(), marker->transform().position().z, 1e-4f) << "a flash onto the spot it stands on";
}

TEST_F(ChronoFlashTest, TheFlashFreezesThePlayerForHalfASecondOfGameTime) {
    RunFor(1.0f);
    Use(BasicSkills::CHRONO_FLASH);
    RunFor(0.45f);
    EXPECT_TRUE(hub->freezePlayer);
    healthPart->TakeDamage(100.0f, "hit");
    EXPECT_FALSE(healthPart->isDead) << "no damage while frozen";

    // A pause holds the rewind and adds nothing to the history.
    const std::size_t recorded = timelapse->positionHistory.size();
    engine::Time::timeScale = 0.0f;
    RunFor(2.0f);
    EXPECT_TRUE(hub->freezePlayer);
    EXPECT_EQ(timelapse->positionHistory.size(), recorded);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the flash never sets the time scale";
    engine::Time::timeScale = 1.0f;
    RunFor(0.1f);
    EXPECT_FALSE(hub->freezePlayer);
}

TEST_F(ChronoFlashTest, AFlashWithNoHistoryOrOnTheDeadDoesNothing) {
    timelapse->positionHistory.clear();
    timelapse->PerformSkill();
    EXPECT_FALSE(hub->freezePlayer) << "no history";

    RunFor(1.0f);
    healthPart->Kill("gone");
    const std::size_t recorded = timelapse->positionHistory.size();
    const float z = Z();
    timelapse->PerformSkill();
    RunFor(0.6f);
    EXPECT_FALSE(hub->freezePlayer) << "dead";
    EXPECT_EQ(timelapse->positionHistory.size(), recorded) << "the dead leave no history";
    EXPECT_NEAR(Z(), z + 0.6f, 0.05f) << "nowhere sent back";
}

}  // namespace

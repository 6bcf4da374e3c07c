// Level 1's survival rounds as the content builds them: area 3's spikes strike only east of the
// walking line, and they kill a player who stands there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneQueries.h"
#include "app/Session.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/core/GameManager.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordDatabase.h"
#include "game/menu/AreaStart.h"
#include "game/player/PlayerHealth.h"
#include "support/TempDir.h"

namespace {

class Level1Survival : public ::testing::Test {
protected:
    Level1Survival() {
        app::SessionOptions options;
        options.saveDirectory = save.path();
        session = std::make_unique<app::Session>(options);
    }
    ~Level1Survival() override { session->Close(); }

    void RunFor(float seconds) { session->Frames(static_cast<int>(seconds / session->frameTime() + 0.5f)); }
    void EnterArea(int area) {
        RunFor(2.0f);
        const auto* level = game::RecordDatabase::Main().Find<game::LevelSO>("level_1");
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(game::StartLevelArea(level, area, level->sceneName, game::LevelType::LEVEL, {}));
        RunFor(2.5f);
    }

    testing_support::TempDir save{"survival"};
    std::unique_ptr<app::Session> session;
};

// The spikes that are striking now (the pool's active strike objects).
std::vector<engine::GameObject*> Strikes() {
    std::vector<engine::GameObject*> out;
    engine::GameObject* pool = app::FindActiveObject("SpikePool");
    if (pool == nullptr) return out;
    for (engine::Transform* spike : pool->transform().children())
        if (engine::Transform* strike = spike->Find("SpikeStrike"); strike != nullptr && strike->gameObject().activeInHierarchy())
            out.push_back(&strike->gameObject());
    return out;
}

int Deaths() { return game::GameManager::Instance.Get()->totalDeath; }

TEST_F(Level1Survival, AreaThreesSpikesStrikeOnlyEastOfTheLineSoAPlayerOnItOutlivesTheRound) {
    EnterArea(2);
    ASSERT_NE(app::FindActiveObject("SurvivalCanvas"), nullptr) << "the round starts on the spawn";
    int strikes = 0;
    float westmost = 100.0f;
    for (int frame = 0; frame < 14 * 60; ++frame) {
        session->Frames(1);
        for (engine::GameObject* strike : Strikes()) {
            ++strikes;
            westmost = std::min(westmost, strike->transform().position().x - 0.3f);
        }
    }
    EXPECT_GT(strikes, 0);
    EXPECT_GE(westmost, 2.0f) << "no strike reaches the walking line";
    EXPECT_EQ(Deaths(), 0);
    EXPECT_EQ(app::FindActiveObject("SurvivalCanvas"), nullptr);
    EXPECT_EQ(app::FindActiveObject("SurvivalGate"), nullptr) << "the round's end opens the alcove";
}

TEST_F(Level1Survival, AStrikeKillsAPlayerStandingWhereItsMarkerShowed) {
    EnterArea(2);
    engine::GameObject* marker = nullptr;
    for (int frame = 0; frame < 6 * 60 && marker == nullptr; ++frame) {
        session->Frames(1);
        marker = app::FindActiveObject("SpikeMarker");
    }
    ASSERT_NE(marker, nullptr);
    engine::GameObject* player = app::FindActiveObject("Player");
    ASSERT_NE(player, nullptr);
    auto* body = player->GetComponent<engine::CharacterController>();
    body->SetEnabled(false);
    player->transform().SetPosition(marker->transform().position());
    body->SetEnabled(true);
    RunFor(1.5f);
    EXPECT_EQ(Deaths(), 1);
}

}  // namespace

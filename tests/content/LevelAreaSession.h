#pragma once
// A session of the demo game started straight in an area of a level, as the console's `enter`
// does, with the objects of the scene found by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SceneQueries.h"
#include "app/Session.h"
#include "engine/physics/CharacterController.h"
#include "game/core/GameManager.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordDatabase.h"
#include "game/menu/AreaStart.h"
#include "support/TempDir.h"

namespace content_testing {

class LevelAreaSession : public ::testing::Test {
protected:
    LevelAreaSession() {
        app::SessionOptions options;
        options.saveDirectory = save.path();
        session = std::make_unique<app::Session>(options);
    }
    ~LevelAreaSession() override { session->Close(); }

    void RunFor(float seconds) { session->Frames(static_cast<int>(seconds / session->frameTime() + 0.5f)); }
    // From the menu to area `area` (from 0) of `levelId`, its scene loaded and its player placed.
    void EnterArea(const std::string& levelId, int area) {
        RunFor(2.0f);
        const auto* level = game::RecordDatabase::Main().Find<game::LevelSO>(levelId);
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(game::StartLevelArea(level, area, level->sceneName, game::LevelType::LEVEL, {}));
        RunFor(2.5f);
    }
    static int Deaths() { return game::GameManager::Instance.Get()->totalDeath; }
    // Puts the player at `at` at once.
    static void Teleport(const engine::Vec3& at) {
        engine::GameObject* player = app::FindActiveObject("Player");
        ASSERT_NE(player, nullptr);
        auto* body = player->GetComponent<engine::CharacterController>();
        body->SetEnabled(false);
        player->transform().SetPosition(at);
        body->SetEnabled(true);
    }

    testing_support::TempDir save{"level-area"};
    std::unique_ptr<app::Session> session;
};

}  // namespace content_testing

// The second level from the menu once it is open: its level button's panel starts it.
#include <gtest/gtest.h>

#include "content/ContentSessionFixture.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordDatabase.h"

namespace {

using Level2SceneTest = content_testing::ContentSession;

TEST_F(Level2SceneTest, TheSecondLevelsPanelStartsItsFirstArea) {
    RunFor(0.1f);
    game::GameManager* gm = game::GameManager::Instance.Get();
    ASSERT_NE(gm, nullptr);
    // Unlocking through the manager spares the test from playing level 1. It has to come before
    // the press on the level's button, which is what the panel with the area buttons depends on.
    gm->UnlockNewLevel(game::RecordDatabase::Main().Find<game::LevelSO>("level_2"), false);
    RunFor(2.0f);
    Press("ButtonLevel2");
    RunFor(0.5f);
    Press("ButtonLevel2Area1");
    RunFor(4.0f);
    ASSERT_NE(session->world().GetActiveScene(), nullptr);
    EXPECT_EQ(session->world().GetActiveScene()->name(), "SCENE Level 2");
    // The first checkpoint is at z 0, and a centimetre of drift is allowed.
    EXPECT_NEAR(PositionOf("Player").z, 0.0f, 0.01f) << "at the first checkpoint";
}

}  // namespace

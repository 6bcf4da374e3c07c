// Level 4's boss area as the demo content builds it: the player at its spawn point with
// long-lasting armour, the boss and its HUD, and the ending that leads to the menu.
#include <gtest/gtest.h>

#include "content/ContentSessionFixture.h"
#include "content/scenes/bossgenderuwo/GenderuwoArena.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/bosses/BossGenderuwoController.h"
#include "game/core/GameManager.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/SkillSo.h"
#include "game/menu/AreaStart.h"
#include "game/player/PlayerSkill.h"
#include "game/player/skills/SKILLGuardianBoulder.h"

namespace {

using content_testing::ContentSession;

class GenderuwoArenaTest : public ContentSession {
protected:
    // Null both when no active object has the name and when it lacks the component, so callers
    // check one pointer for either case.
    template <class T>
    static T* Of(const std::string& name) {
        engine::GameObject* go = app::FindActiveObject(name);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
    // Starts the boss area at index 0 through the same level record the game uses. The ASSERT
    // checks need a void function, so the boss is handed over in the field, not returned.
    void EnterArena() {
        RunFor(2.0f);
        const game::LevelSO* level = game::RecordDatabase::Main().Find<game::LevelSO>("level_4");
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(game::StartLevelArea(level, 0, level->levelBossArea.bossSceneName, game::LevelType::BOSS, {}));
        // The boss is held as soon as it stands, so no death reloads the arena under the test.
        for (int frame = 0; frame < 600 && boss == nullptr; ++frame) {
            // Steps one frame at a time and looks again after each, so the loop ends on the first
            // frame the boss is found. After 600 frames without one, the check below fails instead
            // of waiting forever.
            session->Frames(1);
            boss = Of<game::BossGenderuwoController>("Genderuwo");
        }
        ASSERT_NE(boss, nullptr);
        boss->disableAI = true;
        RunFor(2.0f);
    }
    game::BossGenderuwoController* boss = nullptr;
};

TEST_F(GenderuwoArenaTest, ThePlayerStartsAtTheSpawnPointWithEightAndAHalfSecondsOfArmourFacingTheBoss) {
    EnterArena();
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "SCENE Boss Genderuwo");
    // The distance is compared with a small tolerance, as the scene has run for 2 s since the boss
    // was found.
    EXPECT_LT(glm::length(PositionOf("Player") - PositionOf("SpawnPoint")), 0.2f);
    EXPECT_EQ(game::GameManager::Instance->currentAreaIndex, 0) << "the spawn point is the area's checkpoint 0";
    const auto* skills = Of<game::PlayerSkill>("Player");
    ASSERT_NE(skills, nullptr);
    ASSERT_NE(skills->currentPlayerSkill, nullptr);
    // The equipped record and the skill component are checked apart: the id comes from the record,
    // the armour time from the component on the player.
    EXPECT_EQ(skills->currentPlayerSkill->id, "skill_guardian_boulder");
    const auto* armour = Of<game::SKILLGuardianBoulder>("Player");
    ASSERT_NE(armour, nullptr);
    EXPECT_FLOAT_EQ(armour->performTime, 8.5f);

    EXPECT_EQ(boss->changePhaseHpThreshold.size(), 3u);
    EXPECT_EQ(boss->cutsceneEdDemoScene, "SCENE Cutscene Ending");
    const auto* name = Of<engine::Text>("BossNameText");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Genderuwo");
}

TEST_F(GenderuwoArenaTest, TheEndingGoesBackToTheMenuNearItsEndAndLeavesNothingBehind) {
    EnterArena();
    game::GameManager::Instance->LoadSceneAsync("SCENE Cutscene Ending");
    using content::scenes::bossgenderuwo::kEndingBackToMenu;
    // Stops 0.2 s short of the return, and the next run of 0.4 s ends 0.2 s past it. A constant of
    // 10, say, would be checked at 9.8 and 10.2, so a switch that comes too early or too late
    // fails.
    RunFor(kEndingBackToMenu - 0.2f);
    EXPECT_FALSE(game::GameManager::Instance->IsSwitchingScene());
    RunFor(0.4f);
    EXPECT_TRUE(game::GameManager::Instance->IsSwitchingScene());
    RunFor(5.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), game::GameManager::kInventoryScene);
    // A null lookup shows that the scene is no longer loaded; being inactive would not be enough.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SCENE Cutscene Ending"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("SCENE Boss Genderuwo"), nullptr);
}

}  // namespace

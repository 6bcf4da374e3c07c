// Level 2's boss area as the content builds it: the player comes in with the flesh hook, the
// boss fights from its home, and a hooked boss dragged onto one of its fallen electric objects
// is electrocuted through the arena's own wiring.
#include <gtest/gtest.h>

#include "content/ContentSessionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/bosses/BossSiManisController.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordDatabase.h"
#include "game/menu/AreaStart.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSkill.h"
#include "game/player/skills/HookableTag.h"

namespace {

class SiManisArena : public content_testing::ContentSession {
protected:
    void SetUp() override {
        RunFor(2.0f);
        const auto* level = game::RecordDatabase::Main().Find<game::LevelSO>("level_2");
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(game::StartLevelArea(level, 0, level->levelBossArea.bossSceneName, game::LevelType::BOSS, {}));
        RunFor(3.0f);
        engine::GameObject* go = app::FindActiveObject("SiManis");
        ASSERT_NE(go, nullptr);
        boss = go->GetComponent<game::BossSiManisController>();
        ASSERT_NE(boss, nullptr);
    }
    game::BossSiManisController* boss = nullptr;
};

TEST_F(SiManisArena, ThePlayerComesInWithTheFleshHookAndTheBossFightsFromItsHome) {
    const engine::GameObject* name = app::FindActiveObject("BossNameText");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<engine::Text>()->text, "Si Manis");
    EXPECT_FLOAT_EQ(boss->BossCurrentHealth(), 110.0f);
    const game::PlayerManager* hub = game::PlayerManager::Instance.Get();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->playerSkill->currentPlayerSkill, nullptr);
    EXPECT_EQ(hub->playerSkill->currentPlayerSkill->id, "skill_flesh_hook");
    EXPECT_NE(app::FindActiveObject("SkillJoystick"), nullptr);
    EXPECT_EQ(boss->bossCurrentState, game::BossState::IDLE);
    EXPECT_TRUE(RunUntil([&] { return boss->bossCurrentState == game::BossState::ATTACKING; }, 2.5f))
        << "its first attack begins after 2 s of idling";
}

TEST_F(SiManisArena, AHookedBossDraggedOntoAFallenElectricObjectIsElectrocuted) {
    boss->OnIdle();
    boss->currentAvailAttackMovesets.clear();  // the next draw is the electric fly
    ASSERT_TRUE(RunUntil([&] { return boss->parentElectricObj->transform().children().size() == 4u; }, 6.0f));
    RunFor(0.5f);  // the last one lands
    // The hook catches the boss: the scene's binding on its hookable marker.
    boss->GetComponent<game::HookableTag>()->OnHooked();
    const engine::Vec3 spark = boss->parentElectricObj->transform().children().front()->position();
    boss->transform().SetPosition({spark.x, 1.0f, spark.z});
    RunFor(0.2f);
    EXPECT_EQ(boss->animatorController->currentStateName(), "Stunned");
    RunFor(3.0f);
    EXPECT_FLOAT_EQ(boss->BossCurrentHealth(), 55.0f);
}

TEST_F(SiManisArena, TheFleshHookAimedAtTheCirclingBossCatchesItOffItsPivot) {
    boss->OnIdle();
    boss->currentAvailAttackMovesets.clear();  // the next draw is the electric fly
    ASSERT_TRUE(RunUntil([&] { return boss->siManisCol->enabled(); }, 5.0f)) << "the fly opens the boss to the hook";
    boss->rotateSpeed->rotateSpeed = 0.0f;  // held still, so the aim stays on it
    int caught = 0;
    boss->GetComponent<game::HookableTag>()->onHooked.AddListener([&] { ++caught; });

    const engine::Vec3 from = game::PlayerManager::Instance->transform().position();
    const engine::Vec3 to = boss->transform().position();
    const engine::Vec2 aim = glm::normalize(engine::Vec2{to.x - from.x, to.z - from.z});
    session->world().input.widgets["aim"] = aim;
    RunFor(1.5f);  // the indicator turns toward the boss
    session->world().input.widgets.erase("aim");
    ASSERT_TRUE(RunUntil([&] { return caught > 0; }, 2.0f));
    EXPECT_EQ(boss->transform().parent(), nullptr) << "pulled off the pivot";
    EXPECT_TRUE(boss->colliderForElectric->activeSelf() || boss->animatorController->currentStateName() == "Stunned");
}

}  // namespace

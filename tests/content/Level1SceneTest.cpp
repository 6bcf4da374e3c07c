// The demo content's scenes in a running session: every scene has its own build index (a
// restart reloads by index), the first level's camera rig sees the player past its beam, and
// its player carries the parts its content gives it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/SceneQueries.h"
#include "app/Session.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/SkillSo.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerSkill.h"
#include "game/player/PlayerTreasureCollect.h"
#include "content/ContentSessionFixture.h"

namespace {

using content_testing::ContentSession;

TEST_F(ContentSession, EverySceneHasItsOwnBuildIndexAndTheBuiltLevelsRecordsNameRegisteredScenes) {
    const engine::SceneRegistry& registry = session->world().registry();
    std::set<int> indices;
    // insert() reports in its second value whether the index was new, so the first scene with an
    // index passes and any later one with the same index fails under its own name. The loop goes
    // on after a failure and lists every clash.
    for (const engine::SceneRegistry::Entry& e : registry.Entries())
        EXPECT_TRUE(indices.insert(e.buildIndex).second) << e.name << " shares build index " << e.buildIndex;

    for (const char* id : {"level_1", "level_2", "level_3", "level_4"}) {
        // Find gives null for an id with no LevelSO record, and the ASSERT stops the test before
        // sceneName is read through it.
        const game::LevelSO* level = game::RecordDatabase::Main().Find<game::LevelSO>(id);
        ASSERT_NE(level, nullptr) << id;
        EXPECT_NE(registry.Find(level->sceneName), nullptr) << level->sceneName;
    }
}

TEST_F(ContentSession, TheBeamOverTheStartIsSeeThroughUntilThePlayerWalksOnAndTheCameraTakesTheRig) {
    EnterLevel1();
    const engine::GameObject* beamObject = app::FindActiveObject("Beam");
    ASSERT_NE(beamObject, nullptr);
    // The same renderer is read before and after the walk, so the change has to show in its
    // material name and not in a replaced object.
    const auto* beam = beamObject->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->material, "SeeThrough") << "the beam hides the player at the start";

    // Nothing in this test removes the entry, so the stick stays pushed forward for the whole
    // second that follows.
    session->world().input.widgets["move"] = engine::Vec2(0.0f, 1.0f);
    RunFor(1.0f);
    EXPECT_EQ(beam->material, "BeamWood") << "in front of the beam it is drawn as itself again";

    const engine::GameObject* camera = app::FindActiveObject("MainCamera");
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 at = camera->transform().position();
    EXPECT_LT(glm::length(at - PositionOf("CameraTarget")), 1e-3f) << "the game camera takes the rig's pose";
    // Both vectors have length 1, so the dot product is the cosine of the angle between them. A
    // bound of 0.999 lets the view miss the player's position by about 2.5 degrees.
    EXPECT_GT(glm::dot(camera->transform().forward(), glm::normalize(PositionOf("Player") - at)), 0.999f)
        << "and looks at the player";
}

TEST_F(ContentSession, TheFirstLevelsPlayerHasItsPartsAndTheAreasSkillButtonIsUp) {
    EnterLevel1();
    const game::PlayerManager* hub = game::PlayerManager::Instance.Get();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->Health(), nullptr);
    EXPECT_FLOAT_EQ(hub->Health()->dmgTestFloatAmount, 100.0f);
    // The checks go from the outside in: the skill component, then its current skill, then that
    // skill's id. Each ASSERT guards the pointer that the next line follows.
    ASSERT_NE(hub->playerSkill.Get(), nullptr);
    ASSERT_NE(hub->playerSkill->currentPlayerSkill, nullptr);
    EXPECT_EQ(hub->playerSkill->currentPlayerSkill->id, "skill_shaman_vision");
    EXPECT_TRUE(hub->playerSkill->skillShamanVision->enabled());
    EXPECT_NE(hub->playerTreasure.Get(), nullptr);
    EXPECT_NE(app::FindActiveObject("SkillButton"), nullptr) << "a skill used with the button";
    // Null here means that no active object has the name. It does not tell a switched-off object
    // from one that was never built.
    EXPECT_EQ(app::FindActiveObject("SkillJoystick"), nullptr);
    EXPECT_EQ(app::FindActiveObject("BloodVfx"), nullptr) << "the blood waits for a death";
    EXPECT_EQ(app::FindActiveObject("ButtonInteract"), nullptr) << "nothing is in reach at the start";
    for (const char* name : {"KillVolume", "TreasureChest", "BankZone", "SkillPickup"})
        EXPECT_NE(app::FindActiveObject(name), nullptr) << name;
}

}  // namespace

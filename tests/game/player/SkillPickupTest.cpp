// A skill pickup: unlocks its skill for good, makes it the active one, and is gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/core/SaveManager.h"
#include "game/player/PlayerPartsFixture.h"
#include "game/player/skills/UnlockSkillInteractableObject.h"

namespace {

using game::BasicSkills;
using game::UnlockSkillInteractableObject;

// Puts a pickup within the player's reach, lets the interaction part find it, uses it and checks
// the unlocked list, the active skill, the save and the object itself. The save manager is created
// before the level so that an unlock can be written and read back. A pickup looks at the unlocked
// list in its first frame, so its record and any earlier unlock must be in place before frames
// run.
class SkillPickupTest : public player_testing::PlayerPartsFixture {
protected:
    void SetUp() override {
        engine::CreateObject("SaveManager")->AddComponent<game::SaveManager>();
        StartLevel();
    }
    UnlockSkillInteractableObject* Pickup(BasicSkills which) {
        engine::GameObject* go = engine::CreateObject("SkillPickup");
        // The layer, the collider and a spot one unit from the player at the same height are what
        // let the interaction part pick it as the current object.
        go->layer = player_testing::kInteractableLayer;
        go->transform().SetPosition({1.0f, Position().y, 0.0f});
        go->AddComponent<engine::BoxCollider>();
        auto* pickup = go->AddComponent<UnlockSkillInteractableObject>();
        // Stored as an address into the fixture's array, so a test can compare the active skill
        // with &records[i].
        pickup->skillSo = &records[static_cast<std::size_t>(which)];
        return pickup;
    }

    std::array<game::SkillSo, 6> records = player_testing::MakeSkillRecords();
};

TEST_F(SkillPickupTest, UsingItUnlocksAndSavesTheSkillMakesItActiveAndRemovesThePickup) {
    UnlockSkillInteractableObject* pickup = Pickup(BasicSkills::BOINK);
    int uses = 0;
    pickup->onInteract.AddSceneListener([&] { ++uses; });
    // A Ref turns false once its object is destroyed, whereas the plain pickup pointer would
    // dangle after the frame that removes it.
    const engine::Ref<engine::GameObject> object = &pickup->gameObject();
    Frame(2);
    // An ASSERT, since OnInteract would act on nothing if the pickup had not been found, and the
    // later failures would mislead.
    ASSERT_EQ(interact->currentInteractObject.Get(), pickup);
    EXPECT_EQ(pickup->objName, "") << "its own first frame leaves the name as set";
    log.Clear();
    interact->OnInteract();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(gm->unlockedSkillsId, game::IdList{"skill_4"});
    EXPECT_EQ(skills->currentPlayerSkill, &records[4]);
    EXPECT_TRUE(leap->enabled());
    Frame();
    EXPECT_FALSE(object) << "the pickup is gone";
    EXPECT_EQ(log.Count("SAVE EXCUTED"), 1);
    EXPECT_EQ(ReadBack()->Load<game::IdList>(game::SaveManager::UNLOCKED_SKILL, {}), game::IdList{"skill_4"});
}

TEST_F(SkillPickupTest, APickupWithoutASkillUnlocksNothingAndLeavesTheHeldSkillInHand) {
    // A skill is held beforehand so the test can tell an untouched holder from one that was handed
    // null, which would switch boulder and the button off.
    skills->ActivateSkill(&records[0]);
    UnlockSkillInteractableObject* pickup = Pickup(BasicSkills::BOINK);
    // Cleared after Pickup has set it but before the first frame, so the pickup never runs with a
    // record.
    pickup->skillSo = nullptr;
    const engine::Ref<engine::GameObject> object = &pickup->gameObject();
    Frame(2);
    ASSERT_EQ(interact->currentInteractObject.Get(), pickup);
    log.Clear();
    interact->OnInteract();
    Frame();
    EXPECT_EQ(log.Count("no skill to unlock"), 1);
    EXPECT_TRUE(gm->unlockedSkillsId.empty());
    EXPECT_EQ(skills->currentPlayerSkill, &records[0]);
    EXPECT_TRUE(boulder->enabled()) << "the skill held before is still switched on";
    EXPECT_TRUE(skillButton->activeSelf());
    EXPECT_EQ(log.Count("SAVE EXCUTED"), 0);
    // An unused pickup stays in the world; it is removed only along with an unlock.
    EXPECT_TRUE(object);
}

TEST_F(SkillPickupTest, APickupForASkillAlreadyUnlockedVanishesAtItsFirstFrame) {
    // The id is the one of the boulder's record, records[0], and it is unlocked before either
    // pickup has had a frame.
    gm->UnlockNewSkill("skill_0", false);
    const engine::Ref<engine::GameObject> known = &Pickup(BasicSkills::GUARDIAN_BOULDER)->gameObject();
    // The second pickup differs only in its skill, so its survival shows that the check goes by id
    // and does not clear every pickup once something is unlocked.
    const engine::Ref<engine::GameObject> fresh = &Pickup(BasicSkills::CHRONO_FLASH)->gameObject();
    Frame(2);
    EXPECT_FALSE(known);
    EXPECT_TRUE(fresh);
}

}  // namespace

// Tutorial triggers: shown the first time the player walks in, remembered for the run of the
// game once finished, so a reload leaves the tutorial's sign standing and the trigger gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/level/TriggerTutorial.h"
#include "game/level/TutorialManager.h"
#include "LevelUiFixture.h"

namespace {

using game::TutorialManager;
using game::TriggerTutorial;

// One TutorialManager outlives a level scene that is built anew on each load. BuildLevel is that
// scene's builder, so Load and RestartScene both make a fresh player and two fresh triggers and
// refresh the fixture's pointers, which are null until the first Load. Walking into a trigger
// makes its id the manager's current one, and OnCompleteTutorial adds the current id to the
// completed list. On a later load a trigger finds its id in that list, leaves its sign behind and
// removes itself.
constexpr const char* kTutorialScene = "SCENE Tutorial Level";

class TutorialTest : public level_testing::LevelUiFixture {
protected:
    TutorialTest() {
        // Made outside the scene builder, so a reload neither destroys the manager nor makes a
        // second one, and the completed list survives.
        tutorials = engine::CreateObject("TutorialManager")->AddComponent<TutorialManager>();
        // The builder reads playerStartZ each time it runs, so a test can change it between loads
        // and see it take effect at the next one.
        world().registry().Register(kTutorialScene, 4, [this](engine::Scene&) { BuildLevel(); });
    }

    // A player ball south of two tutorial triggers, each showing its own panel.
    void BuildLevel() {
        player = engine::CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition({0.0f, 0.0f, playerStartZ});
        player->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        // The boxes are 2 wide, so they cover z 3 to 5 and z 7 to 9. The ball of radius 0.5
        // touches neither from z 0, only the first from z 4 and only the second from z 8.
        first = MakeTrigger("TutorialTrigger", "TUT_walk", 4.0f);
        second = MakeTrigger("TutorialTrigger2", "TUT_jump", 8.0f);
    }
    TriggerTutorial* MakeTrigger(const std::string& name, const std::string& id, float z) {
        engine::GameObject* go = engine::CreateObject(name);
        go->transform().SetPosition({0.0f, 0.0f, z});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = engine::Vec3(2.0f);
        box->isTrigger = true;
        auto* trigger = go->AddComponent<TriggerTutorial>();
        trigger->tags = {"Player"};
        trigger->triggerOnce = true;
        trigger->tutorialId = id;
        // A child of the trigger, so it would be destroyed along with it unless it is detached
        // first.
        engine::GameObject* sign = engine::CreateObject(name + "Sign", go);
        sign->SetActive(false);
        trigger->tutorialModel = sign;
        // Not a child of the trigger: the panel stands on its own and is switched on by the
        // trigger's start event.
        engine::GameObject* panel = engine::CreateObject(name + "Panel");
        panel->SetActive(false);
        trigger->onStartTutorial.AddSceneListener([panel] { panel->SetActive(true); });
        return trigger;
    }
    void Load() {
        gm->SwitchScene(kTutorialScene);
        ASSERT_TRUE(RunUntil([this] { return !gm->IsSwitchingScene(); }, 3.0f));
    }
    // Puts the player straight at z without crossing what lies between, then runs long enough for
    // several physics steps to report the touch.
    void WalkTo(float z) {
        player->transform().SetPosition({0.0f, 0.0f, z});
        RunFor(0.1f);
    }
    // Objects that are switched off are not found. A panel that is found therefore means its
    // tutorial has started, and a sign that is not found may just be hidden.
    engine::GameObject* Find(const std::string& name) { return world().Find(name); }

    float playerStartZ = 0.0f;
    TutorialManager* tutorials = nullptr;
    engine::GameObject* player = nullptr;
    TriggerTutorial* first = nullptr;
    TriggerTutorial* second = nullptr;
};

TEST_F(TutorialTest, AFinishedTutorialStaysFinishedAfterAReload) {
    Load();
    WalkTo(4.0f);
    ASSERT_NE(Find("TutorialTriggerPanel"), nullptr) << "walking in starts the tutorial";
    EXPECT_EQ(tutorials->currentTutorialId, "TUT_walk");
    int finished = 0;
    first->onFinishTutorial.AddListener([&] { ++finished; });
    first->OnCompleteTutorial();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(tutorials->allCompletedTutorials, (std::vector<std::string>{"TUT_walk"}));

    // The Ref turns false once the old player is destroyed, while the plain pointer is overwritten
    // by the rebuild. Without it the wait could end at once on the old player, which Find still
    // returns until the reload happens.
    const engine::Ref<engine::GameObject> before = player;
    gm->RestartScene();  // the player died
    ASSERT_TRUE(RunUntil([&] { return !before && Find("Player") != nullptr; }, 2.0f));
    // Gives the new triggers their first frame, in which the finished one removes itself.
    Frame(2);
    EXPECT_EQ(Find("TutorialTrigger"), nullptr) << "the finished tutorial's trigger is gone";
    engine::GameObject* sign = Find("TutorialTriggerSign");
    ASSERT_NE(sign, nullptr) << "its sign stands in the level";
    EXPECT_EQ(sign->transform().parent(), nullptr);
    // The sign is detached but stays in the level's scene, so it goes with the level at the next
    // reload and does not pile up.
    EXPECT_EQ(sign->scene(), engine::SceneManager::GetSceneByName(kTutorialScene));
    EXPECT_NE(Find("TutorialTrigger2"), nullptr) << "an unfinished one stays";
    EXPECT_EQ(Find("TutorialTrigger2Sign"), nullptr);

    WalkTo(4.0f);
    EXPECT_EQ(Find("TutorialTriggerPanel"), nullptr) << "it does not start again";
    EXPECT_EQ(tutorials->allCompletedTutorials.size(), 1u);
}

// The player reloads standing inside the first trigger, so it touches it in the trigger's first
// frame, the frame in which a finished tutorial's trigger removes itself.
TEST_F(TutorialTest, APlayerStartingInsideATutorialStartsItUnlessItWasFinished) {
    Load();
    playerStartZ = 4.0f;
    // The unfinished round has to come first, because the manager keeps a completed id for the
    // rest of the run.
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "finished" : "not finished");
        if (finished) tutorials->CompleteNewTutorial("TUT_walk");
        // An id that belongs to neither trigger: a tutorial that starts overwrites it with
        // TUT_walk, and one that stays away leaves it as it is.
        tutorials->currentTutorialId = "TUT_earlier";
        const engine::Ref<engine::GameObject> before = player;
        gm->RestartScene();
        ASSERT_TRUE(RunUntil([&] { return !before && Find("Player") != nullptr; }, 2.0f));
        world().Step(1.0f / 50.0f);  // long enough for a physics step in the triggers' first frame
        Frame();
        EXPECT_EQ(Find("TutorialTriggerPanel") != nullptr, !finished);
        EXPECT_EQ(tutorials->currentTutorialId, finished ? "TUT_earlier" : "TUT_walk");
        EXPECT_EQ(Find("TutorialTrigger") != nullptr, !finished);
        EXPECT_EQ(Find("TutorialTriggerSign") != nullptr, finished);
    }
}

TEST_F(TutorialTest, CompletingRecordsTheTutorialStartedLast) {
    Load();
    WalkTo(4.0f);
    WalkTo(8.0f);
    EXPECT_EQ(tutorials->currentTutorialId, "TUT_jump");
    // Completing takes the manager's current id, not the id of the trigger it is called on. The
    // second trigger was entered last, so completing the first records TUT_jump and TUT_walk stays
    // unfinished.
    first->OnCompleteTutorial();
    EXPECT_EQ(tutorials->allCompletedTutorials, (std::vector<std::string>{"TUT_jump"}));
    second->OnCompleteTutorial();
    EXPECT_EQ(tutorials->allCompletedTutorials.size(), 1u) << "no duplicates";

    WalkTo(0.0f);
    // The first trigger has already started once in this load, so coming back does not make
    // TUT_walk current again.
    WalkTo(4.0f);
    EXPECT_EQ(tutorials->currentTutorialId, "TUT_jump") << "a once-only trigger starts once";
}

TEST_F(TutorialTest, OneManagerForTheWholeRun) {
    engine::GameObject* duplicate = engine::CreateObject("TutorialManager2");
    duplicate->AddComponent<TutorialManager>();
    // The surplus manager and its object are gone after this frame, while Instance still points to
    // the first.
    Frame();
    EXPECT_EQ(TutorialManager::Instance.Get(), tutorials);
    EXPECT_EQ(Find("TutorialManager2"), nullptr);
    EXPECT_EQ(tutorials->gameObject().scene(), &world().persistentScene());
}

TEST_F(TutorialTest, GeneratedIdsCarryThePrefixAndSevenLettersOrDigits) {
    Load();
    first->defaultNameTutorialID = "TUT_";
    first->GenerateTutorialID();
    // Four characters of prefix and seven generated ones make 11. It is an ASSERT because
    // substr(4) below throws on an id shorter than the prefix.
    ASSERT_EQ(first->tutorialId.size(), 11u);
    EXPECT_EQ(first->tutorialId.substr(0, 4), "TUT_");
    for (char ch : first->tutorialId.substr(4)) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'));
}

}  // namespace

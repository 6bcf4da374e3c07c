// A spawner's objects go into its own scene, whichever scene is active at the time.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Prefab;

class InstantiateInSceneTest : public testing_support::WorldFixture {
protected:
    InstantiateInSceneTest() {
        world().registry().Register("Spawner Scene", 1, [](engine::Scene&) { engine::CreateObject("Spawner"); });
        world().registry().Register("Other Scene", 2, [](engine::Scene&) { engine::CreateObject("Other"); });
        engine::SceneManager::LoadSceneAsync("Spawner Scene");
        engine::SceneManager::LoadSceneAsync("Other Scene");
        // Loading is asynchronous, so frames have to pass before the scenes can be looked up by
        // name.
        Frame(5);
        spawnerScene = world().GetSceneByName("Spawner Scene");
        otherScene = world().GetSceneByName("Other Scene");
    }
    // The light is made without a parent, so nothing ties it to the shard's scene. It shows that
    // the chosen scene holds for the whole template call and not just for the root it returns.
    Prefab shard{"Shard", [](GameObject* parent) {
                     GameObject* root = engine::CreateObject("Shard", parent);
                     engine::CreateObject("Shard Light");  // a template may make a loose object too
                     return root;
                 }};
    engine::Scene* spawnerScene = nullptr;
    engine::Scene* otherScene = nullptr;
};

TEST_F(InstantiateInSceneTest, ObjectsLandInTheNamedSceneNotTheActiveOne) {
    ASSERT_NE(spawnerScene, nullptr);
    ASSERT_NE(otherScene, nullptr);
    // Makes the active scene differ from the target; otherwise the shard would land in the right
    // place by default and the test would show nothing.
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(otherScene));
    GameObject* shardObject = engine::Instantiate(shard, *spawnerScene);
    ASSERT_NE(shardObject, nullptr);
    EXPECT_EQ(shardObject->scene(), spawnerScene);
    EXPECT_NE(spawnerScene->FindRoot("Shard Light"), nullptr);
    EXPECT_EQ(otherScene->FindRoot("Shard Light"), nullptr);
    EXPECT_TRUE(shardObject->activeInHierarchy());

    // Objects made afterwards without a scene go to the active one again.
    EXPECT_EQ(engine::CreateObject("Loose")->scene(), otherScene);
}

TEST_F(InstantiateInSceneTest, ASceneThatIsNoLongerLoadedGetsNothing) {
    engine::SceneManager::UnloadSceneAsync("Spawner Scene");
    Frame(5);
    // The Scene object can still be asked after its unload, which is what lets a spawner hold on
    // to it and find out that it has gone.
    ASSERT_FALSE(spawnerScene->isLoaded());
    EXPECT_EQ(engine::Instantiate(shard, *spawnerScene), nullptr);
    EXPECT_TRUE(log.Contains("scene \"Spawner Scene\" is not loaded"));
    // The refusal must not turn into a fallback: nothing may appear in the scene that is still
    // loaded.
    EXPECT_EQ(otherScene->FindRoot("Shard"), nullptr);
}

}  // namespace

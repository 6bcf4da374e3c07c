/*
 * Loads and unloads scenes by name or index and checks which objects live in which scene at each
 * point. SetUp registers three scenes whose builder functions create objects carrying a Recorder,
 * so the shared journal shows the order in which scenes are torn down and built. A load is
 * requested first and takes effect while frames run, so tests keep the returned operation and step
 * the world before looking at the result. Several tests clear the journal after loading, to see
 * just the steps of the unload or switch that follows.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class SceneTest : public testing_support::WorldFixture {
protected:
    Journal journal;
    void SetUp() override {
        // The builders capture this and run when a load is carried out, not here. They ignore the
        // Scene argument, since objects created while a builder runs join the scene being built.
        world().registry().Register("Base", 0, [this](Scene&) {
            GameObject* go = CreateObject("base root");
            go->AddComponent<Recorder>(journal, "base");
            // Moves the object into the persistent scene, so closing "Base" later leaves it alive.
            DontDestroyOnLoad(go);
        });
        world().registry().Register("Menu", 1, [this](Scene&) {
            GameObject* go = CreateObject("menu root");
            go->AddComponent<Recorder>(journal, "menu");
            CreateObject("button", go);
        });
        world().registry().Register("Level", 2, [this](Scene&) {
            CreateObject("level root")->AddComponent<Recorder>(journal, "level");
        });
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (Scene* s : world().LoadedScenes()) names.push_back(s->name());
        return names;
    }
};

TEST_F(SceneTest, AdditiveLoadCompletesOnALaterFrameWithProgress) {
    SceneOp op = SceneManager::LoadSceneAsync("Menu");
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(op->progress, 0.0f);
    Frame();
    // The load spreads over two frames: progress is 0 on return, strictly between 0 and 1 after
    // the first frame, and exactly 1 after the second.
    EXPECT_FALSE(op->isDone);
    EXPECT_GT(op->progress, 0.0f);
    EXPECT_LT(op->progress, 1.0f);
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_EQ(op->progress, 1.0f);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu") << "the first scene becomes the active one";
    EXPECT_EQ(journal, (Journal{"menu:create", "menu:activated"}));
    Scene* menu = SceneManager::GetSceneByName("Menu");
    // The button is a child of the menu root, so the scene has one root but two objects.
    EXPECT_EQ(menu->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(menu->objectCount(), 2u) << "objects built by a scene's builder belong to that scene";
}

TEST_F(SceneTest, UnknownScenesFailAndUnloadingAbsentScenesIsDoneAtOnce) {
    SceneOp load = SceneManager::LoadSceneAsync("../../etc/passwd");
    // An unregistered name is refused inside the call: the operation comes back already done and
    // failed, with no frame needed.
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(load->failed);
    EXPECT_TRUE(log.Contains("scene \"../../etc/passwd\" is not registered"));
    // "Level" is registered but not loaded. There is nothing to wait for, so the operation is done
    // on return and the log says why.
    SceneOp unload = SceneManager::UnloadSceneAsync("Level");
    EXPECT_TRUE(unload->isDone);
    EXPECT_TRUE(log.Contains("scene \"Level\" is not loaded"));
    // The registered indices are 0, 1 and 2, so 99 fails in the same way as an unknown name.
    SceneOp single = SceneManager::LoadScene(99);
    EXPECT_TRUE(single->failed);
    Frame(3);
    EXPECT_TRUE(Loaded().empty());
}

TEST_F(SceneTest, UnloadDestroysTheScenesObjectsAndMovesTheActiveScene) {
    SceneManager::LoadSceneAsync("Menu");
    SceneManager::LoadSceneAsync("Level");
    Frame(2);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Level"}));
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Level")));
    CreateObject("runtime object");  // joins the active scene
    // The level root from the builder plus the runtime object, which was created with no scene
    // named and so joined the active one.
    EXPECT_EQ(SceneManager::GetSceneByName("Level")->objectCount(), 2u);
    Frame();
    journal.clear();
    SceneOp op = SceneManager::UnloadSceneAsync("Level");
    Frame(2);
    EXPECT_TRUE(op->isDone);
    // The runtime object carries no Recorder, so its end does not show in the journal; the lookup
    // by name below covers it.
    EXPECT_EQ(journal, (Journal{"level:deactivated", "level:destroyed"}));
    // "Level" was the active scene, and unloading it hands that role to the scene that is left.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_EQ(world().Find("runtime object"), nullptr);
}

TEST_F(SceneTest, SingleModeClosesEverySceneButThePersistentOne) {
    SceneManager::LoadSceneAsync("Base");
    SceneManager::LoadSceneAsync("Menu");
    Frame(2);
    // The base root is already in the persistent scene at this point, before any scene is closed.
    EXPECT_EQ(world().persistentScene().GetRootGameObjects().size(), 1u);
    Frame();
    journal.clear();
    // Index 2 is "Level". One frame completes this load, where the additive one above takes two.
    SceneOp op = SceneManager::LoadScene(2);
    Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Level"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");
    EXPECT_NE(world().Find("base root"), nullptr) << "kept by DontDestroyOnLoad";
    // The old scene is torn down completely before the new one is built. There is no "base" line
    // although "Base" was closed, because its recorder sits on the kept object.
    EXPECT_EQ(journal, (Journal{"menu:deactivated", "menu:destroyed", "level:create", "level:activated"}));
}

}  // namespace

namespace {

TEST_F(SceneTest, ACopyMadeForASceneJoinsItWhicheverSceneIsActive) {
    SceneOp menu = SceneManager::LoadSceneAsync("Menu");
    SceneOp level = SceneManager::LoadSceneAsync("Level");
    // Waits for both loads with a bound of five frames, so a load that never completes fails the
    // test instead of hanging it.
    for (int i = 0; i < 5 && !(menu->isDone && level->isDone); ++i) Frame();
    Scene* menuScene = world().GetSceneByName("Menu");
    ASSERT_TRUE(world().SetActiveScene(world().GetSceneByName("Level")));
    const Prefab spark{"Spark", [](GameObject* parent) {
                           GameObject* root = CreateObject("spark", parent);
                           // The nested object checks that descendants join the requested scene
                           // too, and not just the root.
                           CreateObject("glow", root);
                           return root;
                       }};
    // "Level" is active here, so the copy lands in "Menu" on account of the scene argument alone.
    GameObject* copy = Instantiate(spark, Vec3{1.0f, 2.0f, 3.0f}, QuatIdentity(), *menuScene);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->scene(), menuScene);
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().scene(), menuScene);
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_EQ(copy->transform().position(), (Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(CreateObject("later")->scene(), world().GetSceneByName("Level")) << "the active scene is back in force";
}

}  // namespace

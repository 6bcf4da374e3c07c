/*
 * Checks the order and timing of component callbacks while objects are made, switched, ticked and
 * destroyed. Recorder components write entries such as "A:create" into the fixture's journal, and
 * a test compares the journal as a whole, so a missing, extra or misplaced callback fails. It is
 * cleared before the step under test. Creating and switching act inside the call, while first
 * frames, ticks and a plain Destroy wait for Frame(). Small components defined between the tests
 * count ticks, throw or destroy themselves.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Objects.h"
#include "support/WorldFixture.h"
#include "support/WorldProbe.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::WorldFixture {
protected:
    Journal journal;
    // parent(A, B) -> child(C)
    Prefab Tree(bool childActive = true) {
        // The template captures the fixture and hands its journal to the recorders, so the prefab
        // must not outlive the test.
        return Prefab{"tree", [this, childActive](GameObject* parent) {
                          GameObject* root = CreateObject("parent", parent);
                          root->AddComponent<Recorder>(journal, "A");
                          root->AddComponent<Recorder>(journal, "B");
                          GameObject* child = CreateObject("child", root);
                          child->AddComponent<Recorder>(journal, "C");
                          // C was added while the child was still on, yet with false here it is
                          // not created: inside Instantiate the create callbacks wait until the
                          // template has returned.
                          child->SetActive(childActive);
                          return root;
                      }};
    }
};

TEST_F(LifecycleTest, InstantiateCreatesAllThenActivatesAllInHierarchyOrderInsideTheCall) {
    GameObject* root = Instantiate(Tree());
    ASSERT_NE(root, nullptr);
    // Two passes over the tree: the creates are all done before the first activation, so an
    // activation callback can rely on siblings and children having been created.
    EXPECT_EQ(journal, (Journal{"A:create", "B:create", "C:create", "A:activated", "B:activated", "C:activated"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"A:first", "B:first", "C:first"}));
    EXPECT_EQ(root->GetComponent<Recorder>()->ticks(), 1) << "first frame comes before the first tick";
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyAtItsFirstActivation) {
    GameObject* root = Instantiate(Tree(/*childActive=*/false));
    EXPECT_EQ(journal, (Journal{"A:create", "B:create", "A:activated", "B:activated"}));
    journal.clear();
    Frame(3);
    GameObject* child = root->transform().Find("child") ? &root->transform().Find("child")->gameObject() : nullptr;
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetComponent<Recorder>()->ticks(), 0);
    journal.clear();
    child->SetActive(true);
    // The creation that was put off runs now, inside SetActive and ahead of the activation.
    EXPECT_EQ(journal, (Journal{"C:create", "C:activated"}));
}

TEST_F(LifecycleTest, ActivationEventsFollowRealChangesOnly) {
    GameObject* root = Instantiate(Tree());
    GameObject* child = &root->transform().GetChild(0)->gameObject();
    journal.clear();

    root->SetActive(false);
    // C is told as well, although its own flag stays on. activeSelf is the object's own switch,
    // while activeInHierarchy also depends on its parents.
    EXPECT_EQ(journal, (Journal{"A:deactivated", "B:deactivated", "C:deactivated"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    journal.clear();

    root->SetActive(false);
    child->SetActive(false);  // already inactive in the hierarchy: no change to report
    EXPECT_TRUE(journal.empty());

    root->SetActive(true);  // the child stays off by its own flag
    EXPECT_EQ(journal, (Journal{"A:activated", "B:activated"}));
    journal.clear();

    // Components come back in the order they were added, so index 1 is B. Switching a component
    // raises the same callbacks as switching its object, but for that component alone.
    root->GetComponents<Recorder>()[1]->SetEnabled(false);
    EXPECT_EQ(journal, (Journal{"B:deactivated"}));
    journal.clear();
    root->GetComponents<Recorder>()[1]->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"B:activated"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoTick) {
    GameObject* go = CreateObject("lone");
    auto* r = go->AddComponent<Recorder>(journal, "R");
    Frame();
    EXPECT_EQ(r->ticks(), 1);
    r->SetEnabled(false);
    Frame(5);
    EXPECT_EQ(r->ticks(), 1);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* root = Instantiate(Tree());
    // A Ref turns false when its target is gone. The raw root pointer gives no such sign and must
    // not be used after the frame that ends it.
    Ref<GameObject> rootRef = root;
    Ref<Recorder> childRec = root->transform().GetChild(0)->gameObject().GetComponent<Recorder>();
    Frame();
    journal.clear();

    Destroy(root);
    EXPECT_TRUE(rootRef) << "still there until the frame ends";
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRec) << "descendants go with their root";
    // Destruction also goes in two passes: the whole tree is deactivated before the first
    // destroyed callback.
    EXPECT_EQ(journal, (Journal{"A:deactivated", "B:deactivated", "C:deactivated", "A:destroyed", "B:destroyed",
                                "C:destroyed"}));
}

TEST_F(LifecycleTest, DestroyImmediateActsAtOnceAndAComponentCanGoAlone) {
    GameObject* go = CreateObject("x");
    auto* a = go->AddComponent<Recorder>(journal, "A");
    auto* b = go->AddComponent<Recorder>(journal, "B");
    Ref<Recorder> aRef = a;
    Frame();
    journal.clear();
    Destroy(a);
    Frame();
    EXPECT_FALSE(aRef);
    // The first recorder found is now B: destroying one component leaves its object and its
    // sibling in place.
    EXPECT_EQ(go->GetComponent<Recorder>(), b);
    EXPECT_EQ(journal, (Journal{"A:deactivated", "A:destroyed"}));
    Ref<GameObject> goRef = go;
    DestroyImmediate(go);
    // No frame has run since the call, so the handle must already be empty when DestroyImmediate
    // returns.
    EXPECT_FALSE(goRef);
}

// Asks for its own destruction in its first callback. The other two callbacks are there to show
// that they stay silent.
class SelfDestroyingOnCreate : public Component {
public:
    explicit SelfDestroyingOnCreate(Journal& j) : journal(j) {}
    void OnCreate() override {
        journal.push_back("create");
        Destroy(&gameObject());
    }
    void OnActivated() override { journal.push_back("activated"); }
    void OnDestroyed() override { journal.push_back("destroyed"); }
    Journal& journal;
};

TEST_F(LifecycleTest, ObjectDestroyedDuringCreateGetsNothingMore) {
    Prefab p{"p", [this](GameObject* parent) {
                 GameObject* go = CreateObject("doomed", parent);
                 go->AddComponent<SelfDestroyingOnCreate>(journal);
                 go->AddComponent<Recorder>(journal, "R");
                 return go;
             }};
    Ref<GameObject> go = Instantiate(p);
    Frame();
    EXPECT_FALSE(go);
    // Not even "destroyed" is reported, and R, which comes later on the same object, is not
    // created. Once an object is marked during creation, its remaining callbacks are dropped.
    EXPECT_EQ(journal, (Journal{"create"}));
}

class Ticker : public Component {
public:
    void Tick() override { ++ticks; }
    int ticks = 0;
};
// Overrides no callback, so the world has nothing to dispatch to it.
class Idle : public Component {};

TEST_F(LifecycleTest, OnlyComponentsThatTickAreDispatched) {
    for (int i = 0; i < 100; ++i) {
        GameObject* go = CreateObject("prop");
        go->AddComponent<Idle>();
        if (i % 10 == 0) go->AddComponent<Ticker>();
    }
    // The passes 0, 10, up to 90 add a Ticker, which makes ten; the hundred Idle components must
    // not count. No frame has run, so the list is already right once the components have been
    // added.
    EXPECT_EQ(WorldProbe::TickingCount(world()), 10u);
}

class Thrower : public Component {
public:
    void Tick() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    CreateObject("bad")->AddComponent<Thrower>();
    auto* good = CreateObject("good")->AddComponent<Ticker>();
    // The throwing object was made first, so an exception that left the walk would cost the good
    // one its ticks. Two ticks in two frames show that it is caught around the single callback.
    Frame(2);
    EXPECT_EQ(good->ticks, 2);
    EXPECT_TRUE(log.Contains("Tick of \"bad\": boom"));
}

TEST_F(LifecycleTest, EveryObjectHasATagAndFindsComponentsAround) {
    GameObject* root = Instantiate(Tree());
    EXPECT_EQ(root->tag, "Untagged");
    EXPECT_TRUE(root->CompareTag("Untagged"));
    GameObject* child = &root->transform().GetChild(0)->gameObject();
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 3u);
    // The search upwards starts at the object itself, so the child finds its own recorder before A
    // on the parent.
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), child->GetComponent<Recorder>());
    EXPECT_EQ(FindObjectOfType<Recorder>(), root->GetComponent<Recorder>());
    child->SetActive(false);
    // Inactive children are left out by default: of the three recorders C drops out, and passing
    // true brings it back.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(child->Path(), "parent/child");
}

// The singleton rule: Instance is a Ref, so it reads null once its object is gone.
class Manager : public Component {
public:
    // Being static, it outlives both the component and the test, so a raw pointer here would be
    // left dangling.
    static inline Ref<Manager> instance;
    void OnCreate() override { instance = this; }
};

TEST_F(LifecycleTest, SingletonInstanceIsClearedWithItsObject) {
    GameObject* go = CreateObject("manager");
    go->AddComponent<Manager>();
    EXPECT_NE(Manager::instance.Get(), nullptr);
    Destroy(go);
    Frame();
    EXPECT_EQ(Manager::instance.Get(), nullptr);
    // A new object in the same slot must not revive the old handle.
    Ref<Manager> stale = Manager::instance;
    CreateObject("other")->AddComponent<Manager>();
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_NE(Manager::instance.Get(), nullptr);
}

TEST_F(LifecycleTest, ObjectsMadeWhileTheFrameWalksJoinTheNextPhase) {
    struct Spawner : Component {
        void Tick() override {
            // Spawns once, from within the tick phase, and keeps the pointer so that the test can
            // read the count.
            if (spawned == nullptr) spawned = CreateObject("late")->AddComponent<Ticker>();
        }
        Ticker* spawned = nullptr;
    };
    auto* s = CreateObject("spawner")->AddComponent<Spawner>();
    Frame();
    ASSERT_NE(s->spawned, nullptr);
    // The new ticker misses the tick phase that was under way when it was made: 0 after this
    // frame, 1 after the next.
    EXPECT_EQ(s->spawned->ticks, 0);
    Frame();
    EXPECT_EQ(s->spawned->ticks, 1);
}

}  // namespace

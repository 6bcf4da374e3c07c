// Lifetimes of pooled objects, the spawn loop, and the ring of copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "game/services/Lifetime.h"
#include "game/services/PoolSpawnLoop.h"
#include "game/services/SpawnCircle.h"
#include "game/services/UtilityCode.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Notes where its object stands each time it is switched on.
class SpawnWitness : public Component {
public:
    // Points at a list the fixture owns. While it is null the witness records nothing, so it has
    // to be set before the first switch-on that matters.
    std::vector<Vec3>* seen = nullptr;
    void OnActivated() override {
        if (seen != nullptr) seen->push_back(transform().position());
    }
};

class SpawningBehavioursTest : public testing_support::WorldFixture {
protected:
    // A bullet template whose copies live `lifetime` seconds and say where they were switched on.
    // (A template's build runs inside Instantiate's batch: the fields are set before any step runs.)
    Prefab Bullet(float lifetime, bool deactivate = true) {
        // The builder captures the fixture itself, so a Prefab made here must not be used once the
        // test is over.
        return Prefab{"Bullet", [this, lifetime, deactivate](GameObject* parent) {
                          GameObject* go = CreateObject("Bullet " + std::to_string(++built), parent);
                          go->AddComponent<SpawnWitness>()->seen = &switchedOnAt;
                          auto* life = go->AddComponent<game::Lifetime>();
                          life->lifetime = lifetime;
                          life->deactivate = deactivate;
                          return go;
                      }};
    }
    // Returned copies stay under the pool switched off, so childCount() counts free and busy ones
    // alike; only the children's own switches tell them apart.
    int InUse() const {
        int n = 0;
        for (Transform* c : pool->transform().children()) n += c->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    int built = 0;
    std::vector<Vec3> switchedOnAt;
    GameObject* pool = CreateObject("BulletPool");
};

TEST_F(SpawningBehavioursTest, APooledLifetimeReturnsItsObjectAfterEachSpawnWithAFreshFullWait) {
    GameObject* bullet = nullptr;
    const Prefab templ = Bullet(1.0f);
    game::UtilityCode::PoolSpawn(templ, pool->transform(), bullet, 1);
    ASSERT_NE(bullet, nullptr);
    // 0.9 s stops short of the 1 s lifetime and the next 0.15 s makes 1.05 s, which leaves some
    // slack on both sides for time advancing in whole frames.
    RunFor(0.9f);
    EXPECT_TRUE(bullet->activeSelf());
    RunFor(0.15f);
    EXPECT_FALSE(bullet->activeSelf()) << "back in the pool after 1 s";

    // Taken again: another full second.
    GameObject* again = nullptr;
    game::UtilityCode::PoolSpawn(templ, pool->transform(), again, 1);
    EXPECT_EQ(again, bullet) << "the pool's free copy";
    // Uses up 0.6 s of this showing's wait. After the off and on below, another 0.6 s makes 1.2 s
    // since the spawn, so a leftover wait would already have switched the bullet off at 1.0 s. The
    // last 0.45 s takes the new wait to 1.05 s.
    RunFor(0.6f);
    // Hit something and returned early, then taken again in the same frame.
    bullet->SetActive(false);
    bullet->SetActive(true);
    RunFor(0.6f);
    EXPECT_TRUE(bullet->activeSelf()) << "the earlier showing's wait died with it";
    RunFor(0.45f);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(pool->transform().childCount(), 1) << "one copy served every spawn";

    // Destroying instead of returning.
    GameObject* spark = Instantiate(Bullet(0.5f, false));
    // The raw pointer would dangle once the object is destroyed; the Ref can still be asked
    // whether it is there.
    Ref<GameObject> sparkRef = spark;
    RunFor(0.55f);
    EXPECT_FALSE(sparkRef);
}

TEST_F(SpawningBehavioursTest, TheSpawnLoopSpawnsAtItsFirstFrameThenEveryDelayAtTheSpawnPoint) {
    GameObject* launcher = CreateObject("Launcher3");
    // Kept off until its fields are filled in, so the loop does not start with a missing template,
    // pool or delay.
    launcher->SetActive(false);
    GameObject* muzzle = CreateObject("Muzzle");
    muzzle->transform().SetPosition({4, 1, 30});
    auto* loop = launcher->AddComponent<game::PoolSpawnLoop>();
    loop->obstacleTemplate = Bullet(2.5f);
    loop->poolParent = pool;
    loop->spawnPoint = muzzle;
    loop->spawnDelay = 1.0f;
    launcher->SetActive(true);

    Frame();
    EXPECT_EQ(InUse(), 1) << "the first spawn comes at the first frame, not after a delay";
    EXPECT_EQ(pool->transform().GetChild(0)->position(), Vec3(4, 1, 30));
    ASSERT_FALSE(switchedOnAt.empty());
    // The copy stands at the muzzle by now, yet the witness saw the origin. A component that reads
    // its position in OnActivated therefore gets the place from before the move.
    EXPECT_EQ(switchedOnAt.back(), Vec3(0, 0, 0)) << "switched on before it is moved";

    RunFor(1.0f);
    EXPECT_EQ(InUse(), 2);
    RunFor(2.0f);
    // Spawned at 0, 1, 2 and 3 s; each lives 2.5 s: the first has gone back and was reused.
    EXPECT_EQ(InUse(), 3);
    // A fourth child would mean that the spawn at 3 s built a new copy although the one returned
    // at 2.5 s was free.
    EXPECT_EQ(pool->transform().childCount(), 3);
}

TEST_F(SpawningBehavioursTest, ASpawnLoopWithoutADelaySpawnsOnceAndOneWithoutAPoolNothing) {
    GameObject* launcher = CreateObject("Launcher");
    launcher->SetActive(false);
    auto* loop = launcher->AddComponent<game::PoolSpawnLoop>();
    // Outlasts the 1 s run, so no copy goes back to the pool. With a short life, repeated spawns
    // could reuse one copy and childCount() would stay at 1 all the same.
    loop->obstacleTemplate = Bullet(100.0f);
    loop->poolParent = pool;
    loop->spawnDelay = 0.0f;
    launcher->SetActive(true);
    RunFor(1.0f);
    EXPECT_EQ(pool->transform().childCount(), 1) << "not a copy per call per frame";
    EXPECT_TRUE(log.Contains("spawnDelay must be above 0"));

    loop->poolParent = nullptr;
    loop->Spawn();
    EXPECT_TRUE(log.Contains("no poolParent; nothing spawned"));
}

TEST_F(SpawningBehavioursTest, SpawnCircleLaysCopiesOutInARingFromPlusXTowardPlusZ) {
    GameObject* center = CreateObject("Center");
    GameObject* ring = CreateObject("Ring");
    auto* circle = CreateObject("Spawner")->AddComponent<game::SpawnCircle>();
    // Built switched off, so the activeSelf() check below shows that SpawnObjectsInCircle switches
    // its copies on.
    circle->templateObject = Prefab{"Stone", [](GameObject* parent) {
                                         GameObject* go = CreateObject("Stone", parent);
                                         go->SetActive(false);
                                         return go;
                                     }};
    circle->jumlahObjek = 4;
    circle->radiusLingkaran = 2.0f;
    circle->centerPoint = center;
    circle->parentObjekSpawn = ring;
    circle->SpawnObjectsInCircle();

    // Four copies stand 360 / 4 = 90 degrees apart around a centre at the origin. Copy 1 is at (2
    // cos 90, 0, 2 sin 90) = (0, 0, 2).
    const Vec3 expected[] = {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}};
    ASSERT_EQ(ring->transform().childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Transform* stone = ring->transform().GetChild(i);
        EXPECT_TRUE(stone->gameObject().activeSelf());
        EXPECT_NEAR(glm::length(stone->position() - expected[i]), 0.0f, 1e-5f) << i;
    }

    // Turned toward the centre without tilting, whatever the centre's height.
    center->transform().SetPosition({0, 5, 0});
    circle->LookAtCenter();
    for (Transform* stone : ring->transform().children()) {
        // Aims at height 0 although the centre is now at height 5. A stone at (2, 0, 0) that
        // looked straight at the centre would tilt up, and the dot product would drop to 2 /
        // sqrt(29), about 0.37.
        const Vec3 toCenter = glm::normalize(Vec3(0, 0, 0) - stone->position());
        EXPECT_NEAR(glm::dot(stone->forward(), toCenter), 1.0f, 1e-4f);
    }

    circle->DestroyAllChildren();
    // No frame runs in between, so the children have to be gone from the ring when the call
    // returns.
    EXPECT_EQ(ring->transform().childCount(), 0) << "at once";
    circle->jumlahObjek = 0;
    circle->SpawnObjectsInCircle();
    EXPECT_EQ(ring->transform().childCount(), 0);
    circle->parentObjekSpawn = nullptr;
    circle->SpawnObjectsInCircle();
    EXPECT_TRUE(log.Contains("SpawnObjectsInCircle needs parentObjekSpawn"));
}

}  // namespace

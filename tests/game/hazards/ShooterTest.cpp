// The shooter: when it fires, where its bullets start and how they fly, its pauses, its pool,
// and a shooter missing what a shot needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/support/Math.h"
#include "engine/support/Random.h"
#include "game/hazards/CreatureFixture.h"
#include "game/hazards/HOSTILEShooter.h"
#include "game/hazards/ITEMBullet.h"
#include "game/hazards/SpiderWebShooter.h"
#include "game/services/ConstantMotion.h"

namespace {

using engine::Vec3;

// A template is a name plus a function that builds one bullet under the given parent, so a growing
// pool gets a separate object each time. The body is kinematic and without gravity, which leaves
// the flight to the game components rather than to physics forces.
engine::Prefab BulletTemplate() {
    return {"Bullet", [](engine::GameObject* parent) {
                engine::GameObject* b = engine::CreateObject("Bullet", parent);
                auto* body = b->AddComponent<engine::Rigidbody>();
                body->useGravity = false;
                body->isKinematic = true;
                b->AddComponent<game::ForwardMovement>();
                b->AddComponent<game::ITEMBullet>();
                return b;
            }};
}

// Holds the shooter under test, its pool and a shot counter. MakeShooter overwrites both pointers,
// so a test that builds several shooters in a row has to destroy the old one first; otherwise that
// one could go on adding to the same counter.
class ShooterTest : public hazard_testing::CreatureFixture {
protected:
    ShooterTest() { MakePlayer(); }

    // At the origin, facing +z, with its pool and spawn point in front of it.
    game::HOSTILEShooter* MakeShooter() {
        // The pool is a root object of its own and not a child of the shooter, so switching the
        // shooter off does not by itself touch the bullets. The muzzle is a child, so it turns
        // with the shooter.
        engine::GameObject* o = engine::CreateObject("Shooter");
        shooter = o->AddComponent<game::HOSTILEShooter>();
        pool = engine::CreateObject("Bullets");
        shooter->bulletParent = pool;
        shooter->bulletTemplate = BulletTemplate();
        engine::GameObject* muzzle = engine::CreateObject("Muzzle", o);
        muzzle->transform().localPosition = {0.0f, 1.0f, 0.5f};
        shooter->bulletSpawnPoint = muzzle;
        shooter->onShoot.AddSceneListener([this] { ++shots; });
        return shooter;
    }
    // Goes by each child's own switch, so a bullet that is in the pool but switched off is left
    // out; childCount() would include it.
    int ActiveBullets() const {
        int n = 0;
        for (engine::Transform* b : pool->transform().children()) n += b->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // Takes the child added last, which is the newest bullet as long as the shot made the pool
    // grow. The pool must hold at least one bullet, so tests assert a shot before they call this.
    engine::GameObject* LastBullet() const { return &pool->transform().children().back()->gameObject(); }

    game::HOSTILEShooter* shooter = nullptr;
    engine::GameObject* pool = nullptr;
    int shots = 0;
};

TEST_F(ShooterTest, InRangeMeansAtMostShootRangeAway) {
    struct Case {
        float distance;
        int shots;
    };
    // The limit is 10 and is itself in range: 9.999 and 10.0 fire, 10.001 does not.
    for (const Case c : std::vector<Case>{{9.999f, 1}, {10.0f, 1}, {10.001f, 0}}) {
        SCOPED_TRACE(c.distance);
        MakeShooter()->useShootRange = true;
        // A pause of 5 s outlasts the three frames below, so a shooter in range fires once and is
        // still pausing, with isShooting set, when the checks run.
        shooter->shootDelay = {5.0f, 5.0f};
        shots = 0;
        PlacePlayer({0.0f, 0.0f, c.distance});
        Frame(3);
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(shooter->isShooting, c.shots > 0);
        // Both objects go before the next round, and the extra frame lets the removal take effect,
        // so the next shooter starts with nothing left over.
        engine::Destroy(&shooter->gameObject());
        engine::Destroy(pool);
        Frame();
    }
}

TEST_F(ShooterTest, WithoutARangeItFiresWhereverThePlayerIsAndAZeroDelayLeavesNoPause) {
    MakeShooter();
    // Far beyond the limit of 10 in the range test; with useShootRange left alone the distance
    // plays no part.
    PlacePlayer({0.0f, 0.0f, 500.0f});
    Frame(60);
    // Each pause of 0 ends on the next frame, after that frame's turn to shoot: a shot every other frame.
    EXPECT_EQ(shots, 30);
    EXPECT_EQ(pool->transform().childCount(), 30) << "every bullet still flies, so the pool grew each time";
    EXPECT_EQ(log.Count("Shoot"), 30);
}

TEST_F(ShooterTest, ABulletStartsAtTheMuzzleAlongTheShootersHeadingAtADrawnSpeed) {
    MakeShooter()->useShootLookAtTarget = true;
    shooter->bulletSpeed = {4.0f, 8.0f};
    shooter->shootDelay = {1.0f, 1.0f};
    shooter->useBulletHoming = true;
    PlacePlayer({6.0f, 3.0f, 0.0f});
    engine::Random::Script({0.25f});  // the speed: 4 + 4 × 0.25
    Frame();
    ASSERT_EQ(shots, 1);
    engine::GameObject* bullet = LastBullet();
    EXPECT_TRUE(bullet->activeSelf());
    // Turned to face +x without tilting toward the player's height.
    EXPECT_NEAR(glm::dot(shooter->transform().forward(), Vec3{1.0f, 0.0f, 0.0f}), 1.0f, 1e-5f);
    EXPECT_LT(engine::Angle(bullet->transform().rotation(), shooter->transform().rotation()), 1e-3f);
    // The muzzle's local (0, 1, 0.5) turned from +z to +x lands at (0.5, 1, 0). The tolerance of
    // 0.2 leaves room for the distance flown in the frame of the shot.
    EXPECT_LT(glm::length(bullet->transform().position() - Vec3{0.5f, 1.0f, 0.0f}), 0.2f);
    EXPECT_FLOAT_EQ(bullet->GetComponent<game::ForwardMovement>()->speed, 5.0f);
    auto* shot = bullet->GetComponent<game::ITEMBullet>();
    EXPECT_TRUE(shot->homing());
    EXPECT_EQ(shot->target.Get(), player);
}

TEST_F(ShooterTest, RandomStartPointsFallInsideTheBox) {
    MakeShooter()->useRandomSpawnPoint = true;
    engine::GameObject* box = engine::CreateObject("SpawnBox");
    box->transform().SetPosition({10.0f, 0.0f, 0.0f});
    box->transform().localScale = {2.0f, 2.0f, 2.0f};
    shooter->bulletSpawnPointRandomArea = box;
    // One draw for each axis. A box centred on (10, 0, 0) with scale 2 reaches 1 to either side,
    // so three draws of 0 give (9, -1, -1).
    engine::Random::Script({0.0f, 0.0f, 0.0f});  // the lowest corner
    Frame();
    ASSERT_EQ(shots, 1);
    EXPECT_LT(glm::length(LastBullet()->transform().position() - Vec3{9.0f, -1.0f, -1.0f}), 0.2f);
}

// Leaving the range clears isShooting but does not cancel the pause already running. That old
// pause still ends on its own schedule and clears the flag again, in the middle of the pause that
// belongs to the second shot.
TEST_F(ShooterTest, LeavingTheRangeMidPauseLetsTheNextEntryShootAtOnce) {
    MakeShooter()->useShootRange = true;
    shooter->shootDelay = {2.0f, 2.0f};
    PlacePlayer({0.0f, 0.0f, 5.0f});
    Frame(30);
    EXPECT_EQ(shots, 1) << "pausing";
    PlacePlayer({0.0f, 0.0f, 50.0f});
    Frame();
    EXPECT_FALSE(shooter->isShooting);
    PlacePlayer({0.0f, 0.0f, 5.0f});
    Frame();
    EXPECT_EQ(shots, 2);
    // Half a second, two single frames and 1.6 s add up to just over the first pause of 2 s. The
    // second shot's own pause would still have about 0.4 s to go, so the third shot can only come
    // from the first pause ending.
    RunFor(1.6f);  // the first pause ends and clears the flag: the next frame shoots again
    EXPECT_EQ(shots, 3);
}

TEST_F(ShooterTest, SwitchedOffItDestroysItsPoolAndSwitchedOnItShootsAfresh) {
    // Ten seconds is far longer than the test runs, so a second shot proves that the pause was
    // dropped and did not simply run out.
    MakeShooter()->shootDelay = {10.0f, 10.0f};
    Frame(2);
    ASSERT_EQ(ActiveBullets(), 1);
    shooter->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(pool->transform().childCount(), 0);
    shooter->gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(shots, 2) << "the pause died with the switch-off";
    EXPECT_EQ(ActiveBullets(), 1);
}

// Each case takes away one thing from a complete shooter before its first frame. Twenty frames
// give it many chances to fire, and the count of 1 shows that the message is not repeated on each
// of them.
TEST_F(ShooterTest, AShooterMissingWhatAShotNeedsFiresNothingAndSaysSoOnce) {
    struct Case {
        const char* missing;
        void (*strip)(game::HOSTILEShooter&);
    };
    const std::vector<Case> cases = {
        {"no player to aim at", [](game::HOSTILEShooter& s) { s.useShootLookAtTarget = true; }},
        {"no bulletParent", [](game::HOSTILEShooter& s) { s.bulletParent = nullptr; }},
        {"no bulletTemplate", [](game::HOSTILEShooter& s) { s.bulletTemplate = {}; }},
    };
    // With the player gone, the first case fails because it has to aim. The other two leave aiming
    // off, so the missing player does not matter to them and their own message appears.
    engine::Destroy(player);
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        log.Clear();
        shots = 0;
        c.strip(*MakeShooter());
        Frame(20);
        EXPECT_EQ(shots, 0);
        EXPECT_EQ(log.Count(std::string("\"Shooter\": ") + c.missing), 1);
        engine::Destroy(&shooter->gameObject());
        Frame();
    }
}

TEST_F(ShooterTest, ASpiderBoundToItsShotsPlaysItsShootStateAndSoundAtEachOne) {
    engine::AnimatorController c("Test Spider", "Idle");
    c.AddState("Idle", "SpiderIdle", 1.0f, true);
    c.AddState("Shoot", "SpiderShoot", 0.5f);
    // The way back to Idle needs no trigger: the state is left once it has played through, which
    // lets the test see Shoot end by itself between two shots.
    c.AddTransition("Shoot", "Idle").ExitTime(1.0f);
    engine::AnimatorControllers::Register(std::move(c));
    MakeShooter()->shootDelay = {1.0f, 1.0f};
    engine::GameObject& spiderObject = shooter->gameObject();
    // Added before the spider component, which is expected to pick up this source without being
    // handed it; the assertion below checks that before anything relies on it.
    auto* source = spiderObject.AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClips::Define("spider spit", 0.3f));
    auto* spider = spiderObject.AddComponent<game::SpiderWebShooter>();
    spider->animator = engine::CreateObject("SpiderModel", &spiderObject)->AddComponent<engine::Animator>();
    spider->animator->SetController("Test Spider");
    shooter->onShoot.AddSceneListener(engine::WeakCallback(spider, &game::SpiderWebShooter::OnShoot));
    ASSERT_EQ(spider->audioSource.Get(), source);

    Frame();
    ASSERT_EQ(shots, 1);
    EXPECT_EQ(spider->animator->GetCurrentState().name, "Shoot");
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.7f);
    EXPECT_EQ(spider->animator->GetCurrentState().name, "Idle");
    // 0.7 s and 0.4 s make 1.1 s since the first shot, just past the pause of 1 s, so exactly one
    // more shot has come and the Shoot state has been entered again.
    RunFor(0.4f);
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(spider->animator->GetCurrentState().name, "Shoot");
}

}  // namespace

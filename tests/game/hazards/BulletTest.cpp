// Bullets: a plain shot flies straight for its whole lifetime, a homing one turns a little each
// physics step, and every firing gets a full lifetime.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/support/Math.h"
#include "game/hazards/HazardFixture.h"
#include "game/hazards/ITEMBullet.h"
#include "support/WorldFixture.h"

namespace {

using engine::Quat;
using engine::Vec3;
using game::ITEMBullet;

// Fires bullets in a stepped world and measures position, heading and active state as time passes.
// Switching the object on starts a flight and its countdown of 3 s; switching it off ends both, so
// one bullet can be fired again. Target and heading are set before firing, while homing may also
// change in flight. TurnToward is static and is checked by itself, without a flight. The last
// fixture adds a player, which a bullet without a target takes as its aim.
class BulletTest : public testing_support::WorldFixture {
protected:
    BulletTest() {
        aim = engine::CreateObject("Aim");
        aim->transform().SetPosition({20.0f, 0.0f, 0.0f});
    }
    // A pooled bullet: built off, then fired along +z from the origin.
    ITEMBullet* MakeBullet(bool withBody = true) {
        engine::GameObject* go = engine::CreateObject("Bullet");
        // Switched off before the bullet component is added, so that building it doesn't already
        // start a flight.
        go->SetActive(false);
        if (withBody) {
            engine::Rigidbody* body = go->AddComponent<engine::Rigidbody>();
            body->useGravity = false;
            body->isKinematic = true;
        }
        ITEMBullet* bullet = go->AddComponent<ITEMBullet>();
        bullet->target = aim;
        return bullet;
    }
    static void Fire(ITEMBullet* bullet) { bullet->gameObject().SetActive(true); }

    engine::GameObject* aim = nullptr;
};

TEST_F(BulletTest, APlainShotKeepsItsHeadingForThreeSecondsThenGoesBackToItsPool) {
    ITEMBullet* bullet = MakeBullet();
    Fire(bullet);
    EXPECT_FLOAT_EQ(bullet->currentTurnSpeed, 0.0f);
    // 2.95 s at 10 units a second gives 29.5 units. The tolerance of 0.25 leaves room for one
    // physics step, 0.02 s or 0.2 units. The later 0.1 s brings the total to 3.05 s, just past the
    // lifetime.
    RunFor(2.95f);
    ASSERT_TRUE(bullet->gameObject().activeSelf());
    const Vec3 at = bullet->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f) << "it never turned toward the aim";
    EXPECT_NEAR(at.z, 29.5f, 0.25f) << "10 units a second";
    EXPECT_LT(engine::Angle(bullet->transform().rotation(), engine::QuatIdentity()), 1e-3f);
    RunFor(0.1f);
    EXPECT_FALSE(bullet->gameObject().activeSelf()) << "its lifetime of 3 s ended";
}

TEST_F(BulletTest, HomingSetInFlightTurnsOneDegreeAPhysicsStepTowardTheAim) {
    ITEMBullet* bullet = MakeBullet();
    Fire(bullet);
    // The flight began with a turn speed of 0, so this has to change the running flight and not
    // just the next one.
    bullet->SetHoming(true);
    EXPECT_FLOAT_EQ(bullet->currentTurnSpeed, 1.0f) << "at once, for this flight";

    std::vector<float> turns;
    Quat last = bullet->transform().rotation();
    for (int i = 0; i < 30; ++i) {
        Frame();
        const Quat now = bullet->transform().rotation();
        turns.push_back(engine::Angle(last, now));
        last = now;
    }
    float total = 0.0f;
    for (const float t : turns) {
        total += t;
        EXPECT_LE(t, 2.0f + 1e-3f) << "a frame holds at most two physics steps";
    }
    // The aim starts 90 degrees off the heading, so 25 degrees of turning never reaches it and no
    // step is cut short. The tolerance allows for one step more or less.
    EXPECT_NEAR(total, 25.0f, 1.01f) << "0.5 s: 25 steps of 1 degree";
    // After 25 degrees the x part of forward is sin 25, about 0.42, so 0.3 holds even with a step
    // missing.
    EXPECT_GT(bullet->transform().forward().x, 0.3f) << "turning toward the aim at +x";

    // Firing the same bullet again without another SetHoming shows that the flag outlasts a flight
    // and that the new flight has its turn speed from the start.
    bullet->gameObject().SetActive(false);
    Fire(bullet);
    EXPECT_TRUE(bullet->homing()) << "never cleared";
    EXPECT_FLOAT_EQ(bullet->currentTurnSpeed, 1.0f);
}

TEST_F(BulletTest, OneTurnStepOverAnglesAroundTheSnap) {
    const Quat ahead = engine::QuatIdentity();
    enum class Lands { OnDesired, StaysAhead, OneDegreeOn };
    struct Case {
        const char* name;
        float yawToDesired;  // degrees
        float maxDegrees;
        Lands lands;
    };
    // The last two rows bracket the snap: with no turn speed, 0.1 degrees still lands on the
    // desired rotation and 0.2 does not, so the limit lies between them.
    const std::vector<Case> cases = {
        {"far: one step's worth", 90.0f, 1.0f, Lands::OneDegreeOn},
        {"nearer than a step: all the way", 0.5f, 1.0f, Lands::OnDesired},
        {"no turn speed", 90.0f, 0.0f, Lands::StaysAhead},
        {"inside the snap, even without turn speed", 0.1f, 0.0f, Lands::OnDesired},
        {"just outside the snap", 0.2f, 0.0f, Lands::StaysAhead},
    };
    // Compares components, which is fine enough for the smallest case: a yaw of 0.1 degrees
    // changes y by about 0.00087, far more than 1e-6. The signs must match as well, although q and
    // -q are the same rotation.
    const auto same = [](const Quat& a, const Quat& b) { return glm::length(glm::vec4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w)) < 1e-6f; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quat desired = engine::QuatFromEuler({0.0f, c.yawToDesired, 0.0f});
        const Quat turned = ITEMBullet::TurnToward(ahead, desired, c.maxDegrees);
        switch (c.lands) {
            case Lands::OnDesired: EXPECT_TRUE(same(turned, desired)); break;
            case Lands::StaysAhead: EXPECT_TRUE(same(turned, ahead)); break;
            case Lands::OneDegreeOn: EXPECT_TRUE(same(turned, engine::QuatFromEuler({0.0f, 1.0f, 0.0f}))); break;
        }
    }
}

TEST_F(BulletTest, ASecondFiringAfterAnEarlyReturnGetsAFullLifetime) {
    ITEMBullet* bullet = MakeBullet();
    Fire(bullet);
    RunFor(2.0f);
    bullet->gameObject().SetActive(false);
    Frame();
    Fire(bullet);
    // If the first countdown were still running, with 2 of its 3 s used up, it would end this
    // flight after about 1 s. Here the bullet lasts 2.9 s and is gone at 3.05 s.
    RunFor(2.9f);
    EXPECT_TRUE(bullet->gameObject().activeSelf()) << "the first countdown ended with the early return";
    RunFor(0.15f);
    EXPECT_FALSE(bullet->gameObject().activeSelf());
}

TEST_F(BulletTest, ABulletWithoutARigidBodySaysSoOnceAndStaysPut) {
    ITEMBullet* bullet = MakeBullet(false);
    Fire(bullet);
    RunFor(0.5f);
    // Half a second holds about 25 physics steps, so a count of 1 means that the message isn't
    // repeated on each step.
    EXPECT_EQ(log.Count("no rigid body"), 1);
    EXPECT_LT(glm::length(bullet->transform().position()), 1e-6f);
    RunFor(2.6f);
    EXPECT_FALSE(bullet->gameObject().activeSelf()) << "its lifetime still ends";
}

TEST_F(BulletTest, AHomingShotWithNothingToAimAtFliesOnAsItHeads) {
    struct Case {
        const char* name;
        float yaw;             // degrees, the heading it is fired on
        bool targetInFlight;   // aimed at first, the aim gone after a while
    };
    const Case cases[] = {
        {"no target and no player, straight ahead", 0.0f, false},
        {"no target and no player, fired sideways", 60.0f, false},
        {"its target gone in flight", -45.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ITEMBullet* bullet = MakeBullet();
        engine::GameObject* gone = nullptr;
        if (c.targetInFlight) {
            gone = engine::CreateObject("Aim to go");
            // Seen from the origin this aim lies about 76 degrees to the left, while the shot is
            // fired at 45. The bullet is therefore still turning when the aim goes, and the turn
            // has to stop there.
            gone->transform().SetPosition({-20.0f, 0.0f, 5.0f});
            bullet->target = gone;
        } else {
            bullet->target = nullptr;
        }
        bullet->transform().SetRotation(engine::QuatFromEuler({0.0f, c.yaw, 0.0f}));
        bullet->SetHoming(true);
        Fire(bullet);
        if (!c.targetInFlight) {
            EXPECT_EQ(bullet->target.Get(), nullptr) << "no player to take";
        }
        if (gone != nullptr) {
            RunFor(0.2f);
            engine::Destroy(gone);
            Frame();
        }

        // Read after the frame that follows Destroy, so that turning done while the aim still
        // existed isn't counted against the bullet.
        const Vec3 heading = bullet->transform().forward();
        const Quat rotation = bullet->transform().rotation();
        const Vec3 from = bullet->transform().position();
        RunFor(1.0f);
        EXPECT_LT(engine::Angle(bullet->transform().rotation(), rotation), 1e-3f) << "no turn without an aim";
        const Vec3 travelled = bullet->transform().position() - from;
        EXPECT_NEAR(glm::length(travelled), 10.0f, 0.25f);
        // A dot product of 0.9999 allows for less than 1 degree between path and heading.
        EXPECT_GT(glm::dot(glm::normalize(travelled), heading), 0.9999f) << "along its heading";
        bullet->gameObject().SetActive(false);
    }
}

TEST_F(BulletTest, AHomingShotSittingOnItsAimPointKeepsItsHeading) {
    ITEMBullet* bullet = MakeBullet();
    bullet->target = &bullet->gameObject();  // the aim point is wherever the bullet is, every step
    // The offset to the aim is zero and gives no direction. Starting sideways makes a fallback to
    // +z visible: at 1 degree a step it would swing the bullet by up to 50 degrees in the second
    // below.
    bullet->transform().SetRotation(engine::QuatFromEuler({0.0f, 90.0f, 0.0f}));
    bullet->SetHoming(true);
    Fire(bullet);

    const Quat rotation = bullet->transform().rotation();
    const Vec3 from = bullet->transform().position();
    RunFor(1.0f);
    EXPECT_LT(engine::Angle(bullet->transform().rotation(), rotation), 1e-3f) << "no swing toward world forward";
    const Vec3 travelled = bullet->transform().position() - from;
    EXPECT_NEAR(travelled.x, 10.0f, 0.25f) << "still sideways, 10 units a second";
    EXPECT_NEAR(travelled.z, 0.0f, 1e-3f);
}

class BulletAtPlayerTest : public hazard_testing::HazardFixture {};

TEST_F(BulletAtPlayerTest, WithoutATargetItAimsAtThePlayer) {
    engine::GameObject* go = engine::CreateObject("Bullet");
    go->SetActive(false);
    go->AddComponent<engine::Rigidbody>()->useGravity = false;
    ITEMBullet* bullet = go->AddComponent<ITEMBullet>();
    go->SetActive(true);
    // No frame has run yet, so the player and the rigid body must both have been found by the end
    // of activation.
    EXPECT_EQ(bullet->target.Get(), player);
    EXPECT_EQ(bullet->rb.Get(), go->GetComponent<engine::Rigidbody>());
}

}  // namespace

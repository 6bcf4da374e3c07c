// Behaviours that reach the player or the camera through their hooks: what they do with one
// registered, and that without one they touch nothing, say so, and wait or stay still.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/animation/LookAtAnimator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/Objects.h"
#include "engine/support/Random.h"
#include "game/core/ServiceHooks.h"
#include "game/services/CameraShaker.h"
#include "game/services/FacingBehaviours.h"
#include "game/services/PlayerLocator.h"
#include "game/services/ProjectileBeziere.h"
#include "game/services/ShakeCameraOnEnable.h"
#include "game/services/StandInCamera.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Stands in for the player hub.
class StandInPlayer : public Component, public game::PlayerLocator {
public:
    // The component itself is the registered locator, so spawning an object with it is enough to
    // give the scene a player, and destroying that object takes the player away again.
    GameObject* PlayerObject() override { return &gameObject(); }
    void OnCreate() override { game::ServiceHook<game::PlayerLocator>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::PlayerLocator>::Clear(this); }
};

using services_testing::StandInCamera;

// The fixture starts with neither a player nor a camera. Each test spawns what it needs, at the
// moment it needs it, so the case without one is simply the time before the spawn.
class PlayerAndCameraHooksTest : public testing_support::WorldFixture {
protected:
    // The scripted random values are static state that outlives a test. Without this, values one
    // test left unused could be drawn by the next one.
    ~PlayerAndCameraHooksTest() override { Random::ClearScript(); }

    // The position is set before the locator is added, so whoever finds the player through the
    // hook finds it already in place.
    GameObject* SpawnPlayer(Vec3 at) {
        GameObject* go = CreateObject("Player");
        go->transform().SetPosition(at);
        go->AddComponent<StandInPlayer>();
        return go;
    }
    StandInCamera* SpawnCamera() { return CreateObject("Main Camera")->AddComponent<StandInCamera>(); }

    // A projectile with its landing box (size 2 x 0 x 2) as a child and a hidden hit effect.
    game::ProjectileBeziere* Throw(Vec3 from, float speed) {
        GameObject* rock = CreateObject("Rock");
        // Kept inactive until the box, the effect and the speed are assigned. Switching it on at
        // the end is what lets the projectile start, with all its fields set.
        rock->SetActive(false);
        rock->transform().SetPosition(from);
        GameObject* box = CreateObject("LandingBox", rock);
        box->transform().localScale = {2, 0, 2};
        GameObject* vfx = CreateObject("HitVfx", rock);
        vfx->SetActive(false);
        vfx->AddComponent<ParticleEffect>();
        auto* p = rock->AddComponent<game::ProjectileBeziere>();
        p->boxAreaTarget = box;
        p->hitVfx = vfx;
        p->speed = speed;
        rock->SetActive(true);
        return p;
    }
};

// The head stands at the origin, so each expected yaw follows from the player's place alone: (5,
// 3, 0) lies along +x and gives 90 degrees, (0, 0, -5) gives 180 and (-5, 0, 0) gives 270. The 3
// units of height must not show up as pitch.
TEST_F(PlayerAndCameraHooksTest, LookatPlayerWaitsForAPlayerThenTurnsItsPartWithoutTilting) {
    GameObject* boss = CreateObject("Boss");
    boss->SetActive(false);
    GameObject* head = CreateObject("Head", boss);
    auto* look = boss->AddComponent<game::LookatPlayer>();
    look->transformToLook = head;
    boss->SetActive(true);
    RunFor(0.5f);
    EXPECT_EQ(log.Count("no player in the scene; it waits for one"), 1) << "said once, not every frame";
    EXPECT_EQ(head->transform().rotation(), QuatIdentity());

    GameObject* player = SpawnPlayer({5, 3, 0});
    Frame();
    EXPECT_EQ(look->player.Get(), player);
    EXPECT_NEAR(head->transform().eulerAngles().y, 90.0f, 1e-2f);
    EXPECT_NEAR(head->transform().eulerAngles().x, 0.0f, 1e-2f) << "the player's height does not tilt it";

    // Switched off, it stops turning; on again, it follows.
    look->SetEnabled(false);
    player->transform().SetPosition({0, 0, -5});
    Frame();
    EXPECT_NEAR(head->transform().eulerAngles().y, 90.0f, 1e-2f);
    look->SetEnabled(true);
    Frame();
    EXPECT_NEAR(head->transform().eulerAngles().y, 180.0f, 1e-2f);

    // The player gone (a scene reload): it waits again and takes the next one.
    Destroy(player);
    // The frames let the destruction take effect and make the behaviour run with its player gone
    // before the next one appears.
    Frame(3);
    GameObject* next = SpawnPlayer({-5, 0, 0});
    Frame();
    EXPECT_EQ(look->player.Get(), next);
    EXPECT_NEAR(head->transform().eulerAngles().y, 270.0f, 1e-2f);
}

TEST_F(PlayerAndCameraHooksTest, SetLookAtPlayerHandsThePlayerToItsLookAtAnimator) {
    GameObject* boss = CreateObject("SusterModel");
    boss->SetActive(false);
    // Added before SetLookAtPlayer, which looks for the animator on its own object when it is
    // created.
    auto* animator = boss->AddComponent<LookAtAnimator>();
    auto* set = boss->AddComponent<game::SetLookAtPlayer>();
    boss->SetActive(true);
    EXPECT_EQ(set->lookAnimator.Get(), animator) << "found at creation";
    Frame();
    EXPECT_FALSE(animator->target) << "no player: nothing to look at";
    EXPECT_TRUE(log.Contains("SetLookAtPlayer on \"SusterModel\": no player in the scene"));

    GameObject* player = SpawnPlayer({1, 0, 1});
    // No frame runs between the spawn and this call, so the target checked next can come from this
    // call alone.
    set->LookAtPlayer();  // as a scene binding calls it
    EXPECT_EQ(animator->target.Get(), player);
    EXPECT_TRUE(animator->IsLooking());

    // On an object without a look-at animator it says so.
    GameObject* bare = CreateObject("Bare");
    bare->SetActive(false);
    bare->AddComponent<game::SetLookAtPlayer>();
    bare->SetActive(true);
    Frame();
    EXPECT_TRUE(log.Contains("no look-at animator on its object"));
}

TEST_F(PlayerAndCameraHooksTest, AProjectileFliesToARandomPointAroundThePlayerAndHitsThere) {
    StandInCamera* camera = SpawnCamera();
    SpawnPlayer({0, 0, 10});
    // Each draw of 0 to 1 spans the box from edge to edge. With size 2, a draw of 1.0 gives x =
    // (1.0 - 0.5) * 2 = 1 and 0.5 gives z = 0; the height is 0 whatever is drawn. Added to the
    // player at (0, 0, 10), that is (1, 0, 10).
    Random::Script({1.0f, 0.5f, 0.5f});  // the box's +x edge: (1, 0, 10)
    game::ProjectileBeziere* rock = Throw({1, 0, 0}, 5.0f);
    // These references turn empty when their objects are destroyed. The plain rock pointer must
    // not be used after the landing, so what is checked later is taken now.
    Ref<GameObject> rockRef = &rock->gameObject();
    Ref<GameObject> box = rock->boxAreaTarget;
    Ref<GameObject> vfx = rock->hitVfx;
    Frame();
    EXPECT_EQ(box->transform().parent(), nullptr) << "the box no longer flies with the rock";
    EXPECT_EQ(box->transform().position(), Vec3(0, 0, 10));
    EXPECT_NEAR(glm::length(rock->targetPoint - Vec3(1, 0, 10)), 0.0f, 1e-4f);

    RunFor(1.0f);
    ASSERT_TRUE(rockRef);
    EXPECT_NEAR(rockRef->transform().position().z, 5.0f, 0.1f) << "10 units at 5 a second: halfway after 1 s";
    EXPECT_FALSE(vfx->activeSelf());
    // The flight takes 10 / 5 = 2 s. With the second already run this makes 2.05 s, which leaves
    // room for the frame that started the flight.
    RunFor(1.05f);
    EXPECT_FALSE(rockRef) << "ended on arrival";
    EXPECT_FALSE(box);
    ASSERT_TRUE(vfx);
    EXPECT_TRUE(vfx->activeSelf());
    EXPECT_EQ(vfx->transform().parent(), nullptr) << "left behind at the landing point";
    EXPECT_TRUE(vfx->GetComponent<ParticleEffect>()->isPlaying());
    ASSERT_EQ(camera->shakes.size(), 1u);
    EXPECT_EQ(camera->shakes[0].intensity, 1.0f);
    EXPECT_EQ(camera->shakes[0].amplitude, 1.0f);
    EXPECT_EQ(camera->shakes[0].duration, 1.0f);
}

TEST_F(PlayerAndCameraHooksTest, AProjectileWithoutASpeedLandsAtTheNextTweenUpdateAndWithoutAPlayerStaysPut) {
    SpawnCamera();
    SpawnPlayer({0, 0, 10});
    // NaN is among the speeds because every ordered comparison with it is false: a test for "0 or
    // below" would let it through, while one for "not above 0" catches it.
    for (float speed : {0.0f, -3.0f, std::nanf("")}) {
        game::ProjectileBeziere* rock = Throw({0, 0, 0}, speed);
        Ref<GameObject> rockRef = &rock->gameObject();
        Ref<GameObject> vfx = rock->hitVfx;
        // The first frame starts the flight; that frame's tween update lands it, and it ends
        // at the frame's end.
        Frame();
        EXPECT_FALSE(rockRef) << speed;
        ASSERT_TRUE(vfx);
        EXPECT_TRUE(vfx->activeSelf()) << "it hit";
    }
    EXPECT_EQ(log.Count("speed must be above 0; it lands at once"), 3);

    // No player in the scene: no flight, no hit, nothing dereferenced.
    for (StandInPlayer* p : FindObjectsOfType<StandInPlayer>()) Destroy(&p->gameObject());
    // Runs the destruction, which clears the hook, before the next rock is thrown.
    Frame();
    game::ProjectileBeziere* stray = Throw({3, 0, 0}, 5.0f);
    // Longer than the two seconds a rock at this speed needs for 10 units, so a flight started by
    // mistake would have been noticed.
    RunFor(3.0f);
    EXPECT_EQ(stray->transform().position(), Vec3(3, 0, 0));
    // Letting go of the box belongs to starting the flight, so a rock that stays put keeps it as
    // its child.
    EXPECT_EQ(stray->boxAreaTarget->transform().parent(), &stray->transform());
    EXPECT_TRUE(log.Contains("no player in the scene; it stays where it is"));
}

TEST_F(PlayerAndCameraHooksTest, ShakeOnEnableShakesEachShowingAndWithoutACameraOnlyLogs) {
    GameObject* blast = CreateObject("Explosion");
    blast->SetActive(false);
    auto* shaker = blast->AddComponent<game::ShakeCameraOnEnable>();
    shaker->shakeStrength = 3.0f;
    shaker->shakeAmplitude = 2.0f;
    shaker->shakeTime = 0.5f;

    blast->SetActive(true);
    EXPECT_EQ(log.Count("camera shake skipped: there is no game camera"), 1);

    StandInCamera* camera = SpawnCamera();
    blast->SetActive(false);
    blast->SetActive(true);
    blast->SetActive(false);
    blast->SetActive(true);
    // Three showings, two shakes: the one without a camera was skipped and is not made up for when
    // a camera appears.
    ASSERT_EQ(camera->shakes.size(), 2u);
    EXPECT_EQ(camera->shakes[1].intensity, 3.0f);
    EXPECT_EQ(camera->shakes[1].amplitude, 2.0f);
    EXPECT_EQ(camera->shakes[1].duration, 0.5f);
}

TEST_F(PlayerAndCameraHooksTest, LookAtMainCameraFacesTheCameraAndWaitsQuietlyWithoutOne) {
    auto* sign = CreateObject("Sign")->AddComponent<game::LookAtMainCamera>();
    Frame(3);
    // Three frames without a camera give one line, not three.
    EXPECT_EQ(log.Count("no main camera to face"), 1);
    GameObject* cam = CreateObject("Main Camera");
    cam->tag = Camera::kMainCameraTag;
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({-4, 0, 0});
    Frame();
    // The sign is at the origin and the camera at (-4, 0, 0), so the unit direction to it is (-1,
    // 0, 0). A dot product of 1 with the sign's forward means they point the same way.
    EXPECT_NEAR(glm::dot(sign->transform().forward(), Vec3(-1, 0, 0)), 1.0f, 1e-4f);
}

}  // namespace

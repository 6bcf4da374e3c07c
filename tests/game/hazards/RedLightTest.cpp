// The red light kills a moving player on every frame of movement, only while it is on.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "game/hazards/DamageObject.h"
#include "game/hazards/HazardFixture.h"
#include "game/hazards/RLGLKillPlayer.h"

namespace {

class RedLightTest : public hazard_testing::HazardFixture {};

TEST_F(RedLightTest, StandingStillIsSafeEveryFrameOfMovementRaisesTheEventAndSwitchedOffNothing) {
    game::RLGLKillPlayer* light = engine::CreateObject("RedLight")->AddComponent<game::RLGLKillPlayer>();
    int raised = 0;
    light->onKillPlayer.AddListener([&] { ++raised; });

    // Proves the light is quiet over several frames before the stick is touched, so the count
    // below comes from movement alone.
    Frame(10);
    EXPECT_EQ(raised, 0) << "a player standing still";

    Stick(1, 0);
    Frame(2);  // the movement reads the stick from the next frame
    // Drops whatever the two settling frames raised, so that five frames must give exactly five
    // events and five log lines.
    raised = 0;
    log.Clear();
    Frame(5);
    EXPECT_EQ(raised, 5) << "no once-only gate";
    EXPECT_EQ(log.Count(game::RLGLKillPlayer::kKillLine), 5);

    // The stick is still pushed, so the player keeps moving and only the disabled light can
    // explain the silence.
    light->SetEnabled(false);
    raised = 0;
    Frame(5);
    EXPECT_EQ(raised, 0);
}

TEST_F(RedLightTest, BoundToADamageObjectItKillsTheMovingPlayerOnce) {
    engine::GameObject* go = engine::CreateObject("TrafficLight");
    game::DamageObject* damage = go->AddComponent<game::DamageObject>();
    damage->soDeathMsg = "Caught moving";
    game::RLGLKillPlayer* light = go->AddComponent<game::RLGLKillPlayer>();
    // The light only raises its event. The kill comes from DamagePlayer on the part bound here.
    light->onKillPlayer.AddSceneListener(engine::WeakCallback(damage, &game::DamageObject::DamagePlayer));

    Stick(0, 1);
    // Enough frames for the light to raise its event several times, while the death text and the
    // camera shake may appear just once.
    Frame(6);
    EXPECT_TRUE(healthPart->IsDead());
    EXPECT_EQ(deathText->shown.size(), 1u) << "later frames hit a dead player";
    EXPECT_EQ(camera->shakes.size(), 1u);
}

TEST_F(RedLightTest, WithoutAPlayerOrItsMovementTheLightDoesNothing) {
    struct Case {
        const char* name;
        // A function and not a pointer, because ReloadLevel replaces the player and its parts: the
        // object to remove must be looked up after the reload.
        std::function<engine::Object*()> removed;
    };
    const Case cases[] = {
        {"no player", [this]() -> engine::Object* { return player; }},
        {"no movement part", [this]() -> engine::Object* { return movement; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh level for each case, as the one before has lost its player or its movement part.
        ReloadLevel();
        game::RLGLKillPlayer* light = engine::CreateObject("RedLight")->AddComponent<game::RLGLKillPlayer>();
        int raised = 0;
        light->onKillPlayer.AddListener([&] { ++raised; });
        Stick(1, 0);
        Frame(3);
        // Without this, a light that never worked would pass the checks for silence below.
        ASSERT_GT(raised, 0) << "the moving player is seen while it is there";

        engine::Destroy(c.removed());
        // Gives the destruction a frame to take effect before counting starts again.
        Frame();
        raised = 0;
        log.Clear();
        Frame(5);
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(log.Count(game::RLGLKillPlayer::kKillLine), 0);
        // Releases the stick, so the next case begins with a player at rest.
        Stick(0, 0);
    }
}

}  // namespace

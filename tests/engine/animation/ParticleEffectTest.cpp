// Particle effects play when shown, end after their duration of game time, and cost nothing idle.
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class ParticleEffectTest : public testing_support::WorldFixture {
protected:
    ParticleEffectTest() {
        blood = CreateObject("BloodVfx");
        blood->SetActive(false);
        effect = blood->AddComponent<ParticleEffect>();
        effect->duration = 1.0f;
    }
    std::size_t Playing() { return AnimationSystem::Of(world()).PlaybackCount(); }

    GameObject* blood = nullptr;
    ParticleEffect* effect = nullptr;
};

TEST_F(ParticleEffectTest, ShowingTheObjectPlaysItOnceForItsDurationOfGameTime) {
    Frame();
    EXPECT_FALSE(effect->isPlaying()) << "a hidden effect waits";
    blood->SetActive(true);
    EXPECT_TRUE(effect->isPlaying()) << "played by the showing itself";
    EXPECT_EQ(effect->playCount(), 1);

    RunFor(0.9f);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_NEAR(effect->time(), 0.9f, 1.5f / 60.0f);
    Time::timeScale = 0.0f;
    RunFor(5.0f);
    EXPECT_TRUE(effect->isPlaying()) << "stopped time holds it";
    Time::timeScale = 1.0f;
    RunFor(0.15f);
    EXPECT_FALSE(effect->isPlaying()) << "ended after its second";
    EXPECT_EQ(Playing(), 0u) << "an ended effect leaves the animation phase";

    // Shown again (a pooled object taken again): a fresh run.
    blood->SetActive(false);
    blood->SetActive(true);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->playCount(), 2);
    // Hidden mid-run: it stops there.
    RunFor(0.5f);
    blood->SetActive(false);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(effect->time(), 0.0f);
}

TEST_F(ParticleEffectTest, PlayStopLoopAndTheEdgesOfItsSettings) {
    blood->SetActive(true);
    // Play restarts a running effect from its beginning.
    RunFor(0.5f);
    effect->Play();
    EXPECT_EQ(effect->time(), 0.0f);
    RunFor(0.9f);
    EXPECT_TRUE(effect->isPlaying());
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    effect->Stop();  // twice is harmless

    // A looping effect plays on until stopped, its time running round each cycle.
    effect->loop = true;
    effect->Play();
    RunFor(3.5f);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_NEAR(effect->time(), 0.5f, 1.5f / 60.0f);
    effect->Stop();

    // No length (or a length that is no number): it ends at the next animation step.
    effect->loop = false;
    for (float d : {0.0f, -1.0f, std::nanf("")}) {
        effect->duration = d;
        effect->Play();
        EXPECT_TRUE(effect->isPlaying());
        Frame();
        EXPECT_FALSE(effect->isPlaying()) << d;
    }
    EXPECT_EQ(Playing(), 0u);

    // Not played on showing when told not to; refused while hidden, with one log line.
    effect->playOnActivation = false;
    blood->SetActive(false);
    blood->SetActive(true);
    EXPECT_FALSE(effect->isPlaying());
    blood->SetActive(false);
    effect->Play();
    effect->Play();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(log.Count("is switched off; it does not play"), 1);
}

TEST_F(ParticleEffectTest, ADestroyedEffectDropsOutOfTheAnimationPhase) {
    blood->SetActive(true);
    EXPECT_EQ(Playing(), 1u);
    Destroy(blood);
    Frame(2);
    EXPECT_EQ(Playing(), 0u);
}

}  // namespace

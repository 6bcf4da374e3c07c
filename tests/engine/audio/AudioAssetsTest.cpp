/*
 * Checks that clips and mixers are shared by name and that bad lengths and values do not get in.
 * Clips live in a registry that outlasts each test, so their names here carry a prefix of their
 * own. Mixers come from the current audio system, and a parameter has to be exposed before it can
 * be set or read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class AudioAssetsTest : public testing_support::WorldFixture {};

TEST_F(AudioAssetsTest, ClipsAreOnePerNameWithASafeLength) {
    const AudioClip* defined = AudioClips::Define("assets door creak", 2.5f);
    EXPECT_EQ(AudioClips::Get("assets door creak"), defined);
    EXPECT_FLOAT_EQ(defined->length, 2.5f);

    // Clips outlive the world, so a repeated run needs a name of its own.
    static int run = 0;
    const std::string fresh = "assets never named " + std::to_string(++run);
    // Find has to be asked before Get, because Get adds a clip for an unknown name and Find
    // returns it from then on.
    EXPECT_EQ(AudioClips::Find(fresh), nullptr);
    const AudioClip* unknown = AudioClips::Get(fresh);
    ASSERT_NE(unknown, nullptr);
    EXPECT_FLOAT_EQ(unknown->length, AudioClips::kDefaultLength);
    EXPECT_EQ(AudioClips::Find(fresh), unknown);

    EXPECT_EQ(AudioClips::Get(""), nullptr);
    EXPECT_FLOAT_EQ(AudioClips::Define("assets broken length", -3.0f)->length, AudioClips::kDefaultLength);
    EXPECT_TRUE(log.Contains("assets broken length"));
}

TEST_F(AudioAssetsTest, MixerSetsOnlyExposedParameters) {
    AudioMixer& mixer = AudioSystem::Current().Mixer("Main");
    EXPECT_EQ(&AudioSystem::Current().Mixer("Main"), &mixer);
    mixer.ExposeParameter("Music Vol", -10.0f);

    float value = 99.0f;
    EXPECT_TRUE(mixer.GetFloat("Music Vol", value));
    EXPECT_FLOAT_EQ(value, -10.0f);
    EXPECT_TRUE(mixer.SetFloat("Music Vol", -40.0f));
    EXPECT_TRUE(mixer.GetFloat("Music Vol", value));
    EXPECT_FLOAT_EQ(value, -40.0f);

    // 99 marks the variable, so a failed GetFloat can be seen to leave it untouched.
    value = 99.0f;
    EXPECT_FALSE(mixer.SetFloat("Master Volume", 3.0f));
    EXPECT_FALSE(mixer.GetFloat("Master Volume", value));
    EXPECT_FLOAT_EQ(value, 99.0f);
    EXPECT_FALSE(mixer.HasParameter("Master Volume"));

    EXPECT_FALSE(mixer.SetFloat("Music Vol", std::nanf("")));
    EXPECT_TRUE(mixer.GetFloat("Music Vol", value));
    EXPECT_FLOAT_EQ(value, -40.0f);
}

}  // namespace

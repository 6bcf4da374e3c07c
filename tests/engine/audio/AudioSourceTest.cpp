/*
 * Drives one audio source through a simulated world and checks its playback position, its
 * one-shots, the log of sounds and the system that tracks sounding sources. Time moves when a test
 * calls Frame or RunFor, so the expected positions are worked out from kFrame and not from the
 * wall clock. A test sets the clip, volume or flags, starts the source, runs frames and reads the
 * state back. The log and the tracking system are reached through their Current() accessors.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/support/Time.h"
#include "support/WorldFixture.h"

using namespace engine;
using testing_support::kFrame;

namespace {

// gtest builds a new fixture for each test, so volume and flags start afresh. Members initialise
// in declaration order: speaker has to stand above source, which is added to it.
class AudioSourceTest : public testing_support::WorldFixture {
protected:
    const AudioClip* oneSecond = AudioClips::Define("test one second", 1.0f);
    const AudioClip* longClip = AudioClips::Define("test ten seconds", 10.0f);
    const AudioClip* blip = AudioClips::Define("test blip", 0.25f);
    GameObject* speaker = CreateObject("speaker");
    AudioSource* source = speaker->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthUnlessItLoops) {
    struct Case {
        bool loop;
        float timeScale;
        float runFor;
        bool playing;
    };
    // The looping row runs 90 frames, which is 1.5 s: one full round and half of the next. At half
    // speed 1.5 s moves the clip on by 0.75 s, still short of its 1.0 s.
    const Case cases[] = {
        {false, 1.0f, 59 * kFrame, true},   // one frame short of its length
        {false, 1.0f, 60 * kFrame, false},  // ends on the frame its length is reached, rewound
        {true, 1.0f, 90 * kFrame, true},    // a loop goes round
        {false, 0.5f, 1.5f, true},          // plays in game time
        {false, 0.0f, 5.0f, true},          // stands still while time is stopped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " timeScale " << c.timeScale << " for " << c.runFor);
        source->loop = c.loop;
        // The time scale is global, so each row sets it before playing and does not depend on what
        // the row before left behind.
        Time::timeScale = c.timeScale;
        source->SetClip(oneSecond);
        source->Play();
        RunFor(c.runFor);
        EXPECT_EQ(source->isPlaying(), c.playing);
        if (c.loop) {
            EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
        }
        if (!c.playing) {
            // An exact comparison works because a finished clip is put back to 0, not left near
            // its length.
            EXPECT_EQ(source->time(), 0.0f);
        }
        source->Stop();
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOnFromThere) {
    source->SetClip(longClip);
    source->Play();
    RunFor(2.0f);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // Had these three seconds counted, the position would read 5.0 and not 2.0.
    RunFor(3.0f);
    EXPECT_NEAR(source->time(), 2.0f, 1e-3f);

    source->UnPause();
    RunFor(1.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 3.0f, 1e-3f);

    // Play starts over; UnPause of a source that is not paused changes nothing.
    source->Play();
    // If this call took up the earlier pause again, the position below would be near 3 s instead
    // of one frame.
    source->UnPause();
    Frame();
    EXPECT_NEAR(source->time(), kFrame, 1e-5f);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheClipAndAreRecorded) {
    source->SetClip(longClip);
    source->SetVolume(0.5f);
    source->spatialBlend = 1.0f;
    source->Play();
    Frame();
    // The second argument multiplies the source's own volume: 0.5 x 0.5 = 0.25 is logged. The call
    // without it logs the plain 0.5.
    source->PlayOneShot(blip, 0.5f);
    source->PlayOneShot(oneSecond);
    source->PlayOneShot(nullptr);  // no clip: nothing sounds, nothing is recorded

    EXPECT_EQ(source->clip(), longClip);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 2);
    const std::vector<AudioLogEntry> played = AudioLog::Current().Entries();
    // Play leaves no entry here, so the two one-shots with a clip are all there is. ASSERT stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "test blip");
    EXPECT_EQ(played[0].source, "speaker");
    EXPECT_FLOAT_EQ(played[0].volume, 0.25f);
    EXPECT_EQ(played[0].frame, Time::frameCount);
    EXPECT_TRUE(played[0].spatial);
    EXPECT_EQ(played[1].clip, "test one second");
    EXPECT_FLOAT_EQ(played[1].volume, 0.5f);

    // Half a second outlasts the 0.25 s blip but not the one-second clip, which ends in the second
    // half. The ten-second main clip plays on through both.
    RunFor(0.5f);
    EXPECT_EQ(source->oneShotsPlaying(), 1);  // the blip is over, the other still sounds
    RunFor(0.5f);
    EXPECT_EQ(source->oneShotsPlaying(), 0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheLogKeepsOnlyTheLatestEntries) {
    const int extra = 10;
    for (int i = 0; i < static_cast<int>(AudioLog::kCapacity) + extra; ++i) {
        // The volume serves as a serial number: pass i is logged as i / 1000, so the values kept
        // show which entries were dropped. That works while i is at most 1000, because SetVolume
        // clamps at 1.
        source->SetVolume(static_cast<float>(i) / 1000.0f);
        source->PlayOneShot(blip);
    }
    const AudioLog& audioLog = AudioLog::Current();
    const std::vector<AudioLogEntry> kept = audioLog.Entries();
    ASSERT_EQ(kept.size(), AudioLog::kCapacity);
    EXPECT_EQ(audioLog.totalRecorded(), static_cast<std::int64_t>(AudioLog::kCapacity) + extra);
    // With ten entries too many, passes 0 to 9 are gone. The oldest one kept is pass 10 with
    // volume 0.010, and the newest stands at the back.
    EXPECT_FLOAT_EQ(kept.front().volume, extra / 1000.0f);
    EXPECT_FLOAT_EQ(kept.back().volume, (AudioLog::kCapacity + extra - 1) / 1000.0f);
    EXPECT_FLOAT_EQ(audioLog.Last()->volume, kept.back().volume);
    // No frame runs during the loop, so no blip can have ended by time; the limit has to hold
    // while the shots are being added.
    EXPECT_LE(source->oneShotsPlaying(), AudioSource::kMaxOneShots);
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroAndOne) {
    // NaN compares false with everything, so a clamp built from plain comparisons can let it
    // through. It has to come out as 0.
    const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
    for (auto [given, kept] : cases) {
        source->SetVolume(given);
        EXPECT_EQ(source->volume(), kept) << given;
    }
}

TEST_F(AudioSourceTest, ASwitchedOffSourceFallsSilentAndChangingTheClipStopsIt) {
    source->SetClip(longClip);
    source->Play();
    source->PlayOneShot(blip);
    RunFor(1.0f);
    speaker->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 0);

    source->playOnActivate = true;
    // With playOnActivate set, the activation itself starts the clip, from 0 and not from the
    // second it had reached before.
    speaker->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->SetClip(oneSecond);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OnlySoundingSourcesAreVisited) {
    // These sources have a clip but are not played, so they must not add to the tracked count.
    for (int i = 0; i < 50; ++i) CreateObject("quiet")->AddComponent<AudioSource>()->SetClip(longClip);
    source->SetClip(blip);
    source->Play();
    Frame();
    EXPECT_EQ(AudioSystem::Current().trackedCount(), 1u);
    RunFor(0.5f);
    // Nobody called Stop: the 0.25 s blip ran out within the 0.5 s and the system let go of the
    // source by itself.
    EXPECT_EQ(AudioSystem::Current().trackedCount(), 0u);
}

}  // namespace

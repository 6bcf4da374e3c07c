/*
 * Runs a small sound setup frame by frame and checks how music changes, fades, pauses and resets,
 * and how effects are played. The manager controls one looping music source and one shared effects
 * source, and the tests read the results from the sources themselves, from the count of running
 * fades and from the audio log. Fades advance with the frames, so a test must let time pass before
 * it expects a new volume. Effects are checked by the order in which they enter the log and by the
 * source they came from.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Time.h"
#include "engine/support/Random.h"
#include "game/services/AudioManager.h"
#include "support/WorldFixture.h"

using namespace engine;
using game::AudioManager;
using testing_support::kFrame;

namespace {

// A fresh manager with its two sources is set up for each test, with the menu music already
// playing at full volume.
class AudioManagerTest : public testing_support::WorldFixture {
protected:
    // The music clips last two minutes, far beyond the positions that the tests compare, so
    // looping does not disturb those checks.
    const AudioClip* menuMusic = AudioClips::Define("music menu", 120.0f);
    const AudioClip* levelMusic = AudioClips::Define("music level", 120.0f);
    const AudioClip* bossMusic = AudioClips::Define("music boss", 120.0f);
    const AudioClip* click = AudioClips::Define("sfx click", 0.2f);
    const AudioClip* hit = AudioClips::Define("sfx hit", 0.5f);
    const AudioClip* step = AudioClips::Define("sfx step", 0.3f);
    const AudioClip* growl = AudioClips::Define("sfx growl", 2.0f);

    // Plain pointers to components that the scene objects own; nothing here deletes them.
    AudioManager* manager = nullptr;
    AudioSource* music = nullptr;
    AudioSource* effects = nullptr;

    void SetUp() override {
        GameObject* root = CreateObject("AudioManager");
        music = CreateObject("BGM", root)->AddComponent<AudioSource>();
        music->loop = true;
        effects = CreateObject("SFX", root)->AddComponent<AudioSource>();
        manager = root->AddComponent<AudioManager>();
        manager->bgmAudioSource = music;
        manager->audioSource = effects;
        manager->buttonSfx = click;
        // The scene starts with the menu music playing.
        music->SetClip(menuMusic);
        // The music must be playing before the first frame runs, because the manager takes the
        // track it finds then as both its current and its previous music.
        music->Play();
        Frame();
    }

    // Frames until every fade has ended.
    int FramesUntilFadesEnd(float timeout = 20.0f) {
        int frames = 0;
        // The default timeout of 20 s at 60 frames a second allows 1200 frames, so a fade that
        // never ends cannot hang the test. Running out is not reported here: the caller sees it in
        // the frame count or the volume.
        while (manager->RunningFades() > 0 && frames < timeout * 60) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(AudioManagerTest, KeepsTheFirstInstanceAcrossScenesAndDropsLaterCopies) {
    // An empty scene is enough, as the load itself is what the manager must survive.
    world().registry().Register("Level", 1, [](Scene&) {});
    GameObject* copy = CreateObject("AudioManager copy");
    copy->AddComponent<AudioManager>();
    // A Ref turns false once its object is destroyed, where a plain pointer could not tell.
    Ref<GameObject> copyRef = copy;
    EXPECT_EQ(AudioManager::Instance.Get(), manager);

    SceneManager::LoadScene("Level");
    RunFor(0.5f);
    EXPECT_FALSE(copyRef);
    ASSERT_EQ(AudioManager::Instance.Get(), manager);
    // Being in the persistent scene is what carries the manager and its playing music through the
    // load.
    EXPECT_EQ(manager->gameObject().scene(), &world().persistentScene());
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioManagerTest, ChangeMusicRemembersThePreviousTrackAndSkipsTheOneThatPlays) {
    EXPECT_EQ(manager->currentMusic, menuMusic);
    EXPECT_EQ(manager->previousMusic, menuMusic);

    // Before any change the previous music is the one that plays: nothing happens.
    manager->PlayPreviousMusic();
    EXPECT_EQ(manager->RunningFades(), 0);
    EXPECT_EQ(music->volume(), 1.0f);

    manager->ChangeMusic(levelMusic, 1.0f);
    EXPECT_EQ(music->clip(), levelMusic);
    EXPECT_EQ(manager->previousMusic, menuMusic);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_LT(music->volume(), 0.01f);  // the fade starts from silence
    RunFor(1.0f);

    // The same track again neither restarts nor fades it.
    const float position = music->time();
    const float volume = music->volume();
    // The different target is ignored with the rest of the request: the one fade still running
    // goes on towards the 1.0 asked for earlier.
    manager->ChangeMusic(levelMusic, 0.3f);
    EXPECT_EQ(music->time(), position);
    EXPECT_EQ(music->volume(), volume);
    EXPECT_EQ(manager->RunningFades(), 1);
    EXPECT_EQ(manager->previousMusic, menuMusic);
    FramesUntilFadesEnd();

    // A boss track at its own volume; going back and forth always comes back at 1.
    manager->ChangeMusic(bossMusic, 0.6f);
    FramesUntilFadesEnd();
    EXPECT_EQ(music->volume(), 0.6f);
    // Each return swaps the two tracks. Leaving the boss track for the level music makes the boss
    // track the previous one, so the calls alternate. The boss track comes back at 1, not at the
    // 0.6 it was first given.
    const AudioClip* expected[] = {levelMusic, bossMusic, levelMusic};
    for (const AudioClip* clip : expected) {
        manager->PlayPreviousMusic();
        FramesUntilFadesEnd();
        EXPECT_EQ(music->clip(), clip);
        EXPECT_EQ(music->volume(), 1.0f);
    }
    EXPECT_EQ(manager->currentMusic, menuMusic);  // the first frame's track, not followed
}

TEST_F(AudioManagerTest, NoClipWhileMusicPlaysSilencesItRemembersItAndFadesOverTheSilence) {
    RunFor(2.0f);
    manager->ChangeMusic(nullptr, 1.0f);
    EXPECT_EQ(music->clip(), nullptr);
    EXPECT_FALSE(music->isPlaying()) << "nothing sounds";
    EXPECT_EQ(manager->previousMusic, menuMusic);
    EXPECT_LT(music->volume(), 0.01f);
    EXPECT_EQ(manager->RunningFades(), 1);
    // The fade runs although no clip is set: 2.5 s at a fifth per second gives 0.5.
    RunFor(2.5f);
    EXPECT_NEAR(music->volume(), 0.5f, 0.02f) << "the fade rises over the silence";
    EXPECT_FALSE(music->isPlaying());

    // The remembered track comes back from its start, faded in to full volume.
    FramesUntilFadesEnd();
    manager->PlayPreviousMusic();
    EXPECT_EQ(music->clip(), menuMusic);
    EXPECT_TRUE(music->isPlaying());
    // The track had played for two seconds before it was silenced, so a position near zero shows a
    // restart and not a resume.
    EXPECT_LT(music->time(), 0.05f);
    FramesUntilFadesEnd();
    EXPECT_EQ(music->volume(), 1.0f);
    // What was on the channel before this change was no clip at all, so that is now what is
    // remembered.
    EXPECT_EQ(manager->previousMusic, nullptr);
}

TEST_F(AudioManagerTest, FadeInRisesByAFifthPerSecondOfFadeTime) {
    struct Case {
        float target, fadeTime;
        float seconds;      // until the fade ends
        float finalVolume;  // where it ends
    };
    // The time to the end is target × fade time ÷ 0.2. A target of 0.5 with a fade time of 1 takes
    // 2.5 s, and a target of 1 with a fade time of 2 takes 10 s. A fade time of zero or less sets
    // the target at once.
    const Case cases[] = {
        {1.0f, 1.0f, 5.0f, 1.0f},
        {0.5f, 1.0f, 2.5f, 0.5f},
        {1.0f, 2.0f, 10.0f, 1.0f},
        {0.0f, 1.0f, 0.0f, 0.0f},
        {1.5f, 1.0f, 5.0f, 1.0f},   // above what a source can reach: held at 1, and the fade still ends
        {-0.5f, 1.0f, 0.0f, 0.0f},
        {0.7f, 0.0f, 0.0f, 0.7f},   // no fade time: at once, no division by zero
        {0.7f, -2.0f, 0.0f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " fade time " << c.fadeTime);
        // Starting from full volume shows that the fade begins at silence whatever the source was
        // set to.
        music->SetVolume(1.0f);
        manager->FadeInMusic(music, c.fadeTime, c.target);
        EXPECT_TRUE(music->isPlaying());
        const int frames = FramesUntilFadesEnd();
        // Three frames of slack cover the rounding of time to whole frames; the final volume below
        // must match exactly.
        EXPECT_NEAR(frames * kFrame, c.seconds, 3 * kFrame);
        EXPECT_EQ(music->volume(), c.finalVolume);
        if (c.seconds > 0.0f) {
            // Halfway through, the volume is halfway up.
            manager->FadeInMusic(music, c.fadeTime, c.target);
            RunFor(c.seconds / 2);
            // The target of 1.5 is held at 1 without a faster rise, so after 2.5 of its 5 seconds
            // the volume is 0.5.
            EXPECT_NEAR(music->volume(), c.finalVolume / 2, 0.01f);
            FramesUntilFadesEnd();
        }
        // Once ended, nothing steps the volume any more.
        music->SetVolume(0.3f);
        RunFor(0.5f);
        EXPECT_EQ(music->volume(), 0.3f);
    }
}

// One fade a source: the newest governs, so two never pull the volume against each other.
TEST_F(AudioManagerTest, ANewChangeOfMusicEndsTheFadeStillRunning) {
    // Both orders are tried, because a fade left over from the first change would push the volume
    // past a lower second target, or stop it short of a higher one.
    const std::pair<float, float> cases[] = {{1.0f, 0.5f}, {0.5f, 1.0f}};
    for (auto [first, second] : cases) {
        SCOPED_TRACE(testing::Message() << first << " then " << second);
        manager->ChangeMusic(levelMusic, first);
        RunFor(0.5f);
        manager->ChangeMusic(bossMusic, second);
        EXPECT_EQ(manager->RunningFades(), 1);
        EXPECT_LT(music->volume(), 0.01f);
        // Half a second at a fifth per second gives 0.1. Two fades working on the source at once
        // would miss that figure.
        RunFor(0.5f);
        EXPECT_NEAR(music->volume(), 0.1f, 0.01f) << "the plain rate";
        const int frames = FramesUntilFadesEnd();
        // The full time is the second target over the step factor, 2.5 s for 0.5 and 5 s for 1.0.
        // The half second already run is added to the frames counted.
        EXPECT_NEAR(0.5f + frames * kFrame, second / AudioManager::kFadeStepFactor, 3 * kFrame);
        EXPECT_EQ(music->volume(), second) << "the second target, whichever is higher";
        EXPECT_EQ(music->clip(), bossMusic);
        EXPECT_EQ(manager->previousMusic, levelMusic);
        // Returns to the track the test began with, so the second pass starts from the same state.
        manager->ChangeMusic(menuMusic, 1.0f);
        FramesUntilFadesEnd();
    }
}

TEST_F(AudioManagerTest, AChangeOfMusicDuringAFadeOutPlaysTheNewTrackUp) {
    manager->ChangeMusic(levelMusic, 1.0f);
    FramesUntilFadesEnd();
    manager->FadeOutMusic(music, 2.0f);
    RunFor(1.0f);
    EXPECT_NEAR(music->volume(), 0.5f, 0.01f);
    manager->ChangeMusic(bossMusic, 1.0f);
    EXPECT_EQ(manager->RunningFades(), 1) << "the fade-out ended";
    // The rise takes 2.5 s to reach 0.5, the level where the fade-out was cut off, so the new
    // track must have started from silence to be there now.
    RunFor(2.5f);
    EXPECT_NEAR(music->volume(), 0.5f, 0.02f);
    FramesUntilFadesEnd();
    // A fade-out that was still alive would stop the source at its end, so the music is given
    // another second before it is checked.
    RunFor(1.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip(), bossMusic);
    EXPECT_EQ(music->volume(), 1.0f);

    // A fade-out cut short by another still gives back the volume from before the first.
    music->SetVolume(0.8f);
    manager->FadeOutMusic(music, 2.0f);
    RunFor(1.0f);
    // At this point the first fade has brought the volume to about 0.4. The second must not take
    // that as the volume to give back, so 0.8 is expected at the end.
    manager->FadeOutMusic(music, 1.0f);
    const int frames = FramesUntilFadesEnd();
    EXPECT_NEAR(frames * kFrame, 1.0f, 3 * kFrame) << "the new fade lasts its own fade time";
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->volume(), 0.8f);
}

TEST_F(AudioManagerTest, ResetRestartsTheTrackAndPauseKeepsItsPlace) {
    manager->ChangeMusic(levelMusic, 1.0f);
    RunFor(2.0f);
    // Two seconds in, the fade-in is still under way. The reset moves the position back to zero
    // but must leave both this volume and the fade alone.
    const float volume = music->volume();
    manager->ResetMusic();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0f);
    EXPECT_EQ(music->volume(), volume);
    EXPECT_EQ(manager->RunningFades(), 1);  // the fade goes on

    RunFor(1.0f);
    manager->PauseMusic(true);
    // Read after the pause, so the two seconds that follow must not move it, and the second after
    // resuming must add just one.
    const float position = music->time();
    RunFor(2.0f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->time(), position);
    manager->PauseMusic(false);
    RunFor(1.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), position + 1.0f, 1e-3f);
}

// What ChangeMusic does with the track on the channel: the level music has played 2 s at 0.7,
// paused or not, when the change is asked for.
TEST_F(AudioManagerTest, ChangeMusicKeepsResumesStopsOrReplacesTheTrackOnTheChannel) {
    struct Case {
        const char* name;
        bool paused;
        const AudioClip* asked;
        const AudioClip* clipAfter;
        bool playing;          // right after the call
        bool samePlace;        // goes on from where it was, at its volume
        bool fades;            // a fade-in from silence starts
        const AudioClip* previousAfter;
    };
    const Case cases[] = {
        {"the same track while it plays", false, levelMusic, levelMusic, true, true, false, menuMusic},
        {"the same track while it is paused", true, levelMusic, levelMusic, true, true, false, menuMusic},
        {"no track while music plays", false, nullptr, nullptr, false, false, true, levelMusic},
        {"another track", false, bossMusic, bossMusic, true, false, true, levelMusic},
        {"another track while paused", true, bossMusic, bossMusic, true, false, true, levelMusic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one source, so each rebuilds the same start. With the menu clip put
        // back, the change to the level music is a real one and leaves the menu music as the
        // previous track, whatever the last case did.
        music->Stop();
        music->SetClip(menuMusic);
        manager->ChangeMusic(levelMusic, 0.7f);
        FramesUntilFadesEnd();
        // The position is set by hand, because the fade to 0.7 has already played the track for
        // about 3.5 seconds.
        music->SetTime(2.0f);
        if (c.paused) manager->PauseMusic(true);

        // Asks for 1.0 while the track is at 0.7, so a volume that stays at 0.7 shows that the
        // request left the playing track alone.
        manager->ChangeMusic(c.asked, 1.0f);
        EXPECT_EQ(music->clip(), c.clipAfter);
        EXPECT_EQ(music->isPlaying(), c.playing);
        EXPECT_EQ(manager->previousMusic, c.previousAfter);
        EXPECT_EQ(manager->RunningFades() > 0, c.fades);
        if (c.samePlace) {
            EXPECT_EQ(music->time(), 2.0f);
            EXPECT_EQ(music->volume(), 0.7f);
        } else {
            EXPECT_EQ(music->time(), 0.0f);
            EXPECT_LT(music->volume(), 0.01f);
        }
        // A later look catches a change that holds for the moment of the call but is undone by the
        // frames after it.
        RunFor(1.0f);
        EXPECT_EQ(music->isPlaying(), c.playing) << "a second on";
        if (c.samePlace) {
            EXPECT_NEAR(music->time(), 3.0f, 2 * kFrame) << "it moves on from there";
        }
        FramesUntilFadesEnd();
    }
}

TEST_F(AudioManagerTest, FadeOutLastsItsFadeTimeAndGivesTheVolumeBack) {
    // A fade-out lasts its fade time itself, where a fade-in to full volume takes five times as
    // long. Zero and negative times end at once.
    const std::pair<float, float> cases[] = {{2.0f, 2.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}};
    for (auto [fadeTime, seconds] : cases) {
        SCOPED_TRACE(fadeTime);
        // The pass before ended with the source stopped, so it is started again.
        music->Play();
        music->SetVolume(0.8f);
        manager->FadeOutMusic(music, fadeTime);
        if (seconds > 0.0f) {
            RunFor(seconds / 2);
            EXPECT_NEAR(music->volume(), 0.4f, 0.01f);
        }
        FramesUntilFadesEnd();
        EXPECT_FALSE(music->isPlaying());
        // The volume returns to 0.8 once the source has stopped, so the next track does not begin
        // on a silent source.
        EXPECT_EQ(music->volume(), 0.8f);
    }
}

TEST_F(AudioManagerTest, EffectsPlayOnceAndOverlapOnTheSharedOrTheCallersSource) {
    GameObject* monster = CreateObject("Monster");
    AudioSource* positioned = monster->AddComponent<AudioSource>();
    // This makes the source a positioned one, which the log entry for its sound has to report
    // further down.
    positioned->spatialBlend = 1.0f;
    AudioLog& played = AudioLog::Current();

    manager->PlaySound(hit);
    manager->PlayButtonSound();
    manager->PlaySound(growl, positioned);
    manager->PlaySound(nullptr);
    // The shared source carries the hit and the click at once, while the growl went to the
    // monster's source. One-shots leave the source's own clip unset.
    EXPECT_EQ(effects->oneShotsPlaying(), 2);
    EXPECT_EQ(effects->clip(), nullptr);
    // Four calls give three entries, because the one with no clip plays nothing.
    ASSERT_EQ(played.size(), 3u);
    const std::vector<AudioLogEntry> entries = played.Entries();
    EXPECT_EQ(entries[0].clip, "sfx hit");
    EXPECT_EQ(entries[0].source, "SFX");
    EXPECT_EQ(entries[1].clip, "sfx click");
    EXPECT_EQ(entries[2].clip, "sfx growl");
    EXPECT_EQ(entries[2].source, "Monster");
    EXPECT_TRUE(entries[2].spatial);

    // Random draws: index = floor(value × count); an empty list plays nothing and draws nothing.
    const std::vector<const AudioClip*> clips = {hit, step, growl};
    played.Clear();
    // With three clips, 0.5 × 3 = 1.5 picks index 1, the step, and 0.99 × 3 = 2.97 picks index 2,
    // the growl.
    Random::Script({0.5f, 0.99f});
    manager->PlayRandomSound(clips);
    manager->PlayRandomSound(clips, positioned);
    manager->PlayRandomSound({});
    manager->PlayRandomSound({}, positioned);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played.Entries()[0].clip, "sfx step");
    EXPECT_EQ(played.Entries()[0].source, "SFX");
    EXPECT_EQ(played.Entries()[1].clip, "sfx growl");
    EXPECT_EQ(played.Entries()[1].source, "Monster");
    // The script belongs to the engine's shared random source, so it is cleared before other tests
    // draw from it.
    Random::ClearScript();
}

}  // namespace

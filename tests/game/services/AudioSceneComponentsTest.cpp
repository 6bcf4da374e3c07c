/*
 * Drives the sound components on small hand-built scenes and checks them in two ways: by the state
 * of an AudioSource (clip, time, playing, volume) and by the entries of AudioLog, which name the
 * clip and the object that sounded. The tests build the objects, wire the source fields by hand
 * where a component has them, advance the world with Frame() and then call the component methods
 * directly. A scripted Random makes the random pick repeatable.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/support/Random.h"
#include "game/services/AudioManager.h"
#include "game/services/CustomEvent.h"
#include "game/services/GUISoundManager.h"
#include "game/services/RandomAudioAtStart.h"
#include "support/WorldFixture.h"

using namespace engine;
using game::AudioManager;

namespace {

class AudioSceneComponentsTest : public testing_support::WorldFixture {
protected:
    const AudioClip* enter = AudioClips::Define("ui enter", 0.3f);
    const AudioClip* down = AudioClips::Define("ui down", 0.3f);
    const AudioClip* drip = AudioClips::Define("sfx drip", 0.5f);
    const AudioClip* creak = AudioClips::Define("sfx creak", 0.5f);
    const AudioClip* chase = AudioClips::Define("music chase", 60.0f);
    const AudioClip* menu = AudioClips::Define("music title", 60.0f);
};

TEST_F(AudioSceneComponentsTest, APointerSoundCutsOffTheOneBefore) {
    GameObject* canvas = CreateObject("Canvas");
    AudioSource* source = canvas->AddComponent<AudioSource>();
    auto* gui = canvas->AddComponent<game::GUISoundManager>();
    gui->buttonEnter = enter;
    gui->buttonDown = down;
    Frame();

    gui->PlayButtonOver();
    EXPECT_EQ(source->clip(), enter);
    EXPECT_TRUE(source->isPlaying());
    Frame(5);
    // Five frames have passed, so a time of 0 below shows that the new clip starts from its
    // beginning and does not take over the old position.
    gui->PlayButtonDown();
    EXPECT_EQ(source->clip(), down);
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
    gui->PlayButtonUp();  // no clip set: silence
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSceneComponentsTest, RandomAudioSoundsEachTimeItsObjectIsSwitchedOn) {
    // One value is used up per activation. With two clips the expected picks fit value times 2,
    // rounded down: 0.0 gives 0 (drip), 0.75 gives 1 (creak), 0.4 gives 0 (drip).
    Random::Script({0.0f, 0.75f, 0.4f});
    GameObject* prop = CreateObject("Dripping pipe");
    prop->SetActive(false);  // a pooled copy, made inactive
    prop->AddComponent<AudioSource>();
    prop->AddComponent<game::RandomAudioAtStart>()->sfxs = {drip, creak};

    for (int taken = 0; taken < 3; ++taken) {
        prop->SetActive(true);
        Frame();
        prop->SetActive(false);
    }
    const std::vector<AudioLogEntry> played = AudioLog::Current().Entries();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "sfx drip");
    EXPECT_EQ(played[1].clip, "sfx creak");
    EXPECT_EQ(played[2].clip, "sfx drip");
    EXPECT_EQ(played[0].source, "Dripping pipe");

    // An empty list plays nothing.
    GameObject* silent = CreateObject("Silent");
    silent->AddComponent<AudioSource>();
    silent->AddComponent<game::RandomAudioAtStart>();
    EXPECT_EQ(AudioLog::Current().size(), 3u);
    // The script is set through a static call and not on the fixture, so it is cleared here by
    // hand.
    Random::ClearScript();
}

TEST_F(AudioSceneComponentsTest, CustomEventReachesTheServiceAndItsOwnSource) {
    GameObject* service = CreateObject("AudioManager");
    AudioSource* music = CreateObject("BGM", service)->AddComponent<AudioSource>();
    AudioSource* effects = CreateObject("SFX", service)->AddComponent<AudioSource>();
    auto* manager = service->AddComponent<AudioManager>();
    manager->bgmAudioSource = music;
    manager->audioSource = effects;
    // The title music must be on the source before ChangeMusic, because it is what
    // PlayPreviousMusic is expected to bring back.
    music->SetClip(menu);
    music->Play();

    GameObject* door = CreateObject("Door");
    AudioSource* doorSource = door->AddComponent<AudioSource>();
    doorSource->spatialBlend = 1.0f;
    auto* events = door->AddComponent<game::CustomEvent>();
    events->audioSource = doorSource;
    // Its clip list stays empty, so it adds nothing to the log; it is only here to be destroyed at
    // the end.
    auto* relay = door->AddComponent<game::RandomAudioAtStart>();
    Frame();

    events->PlaySound(drip);
    events->Play3DSound(creak);
    const std::vector<AudioLogEntry> played = AudioLog::Current().Entries();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].source, "SFX");
    EXPECT_EQ(played[1].source, "Door");
    EXPECT_TRUE(played[1].spatial);

    events->ChangeMusic(chase);
    // The clip is swapped at once, while the volume is checked only after the loop has seen the
    // last fade end.
    EXPECT_EQ(music->clip(), chase);
    while (manager->RunningFades() > 0) Frame();
    EXPECT_EQ(music->volume(), 1.0f);
    events->PlayPreviousMusic();
    EXPECT_EQ(music->clip(), menu);

    // The Ref is taken before the destruction, so it can show afterwards that the component is
    // gone while its object and the sibling CustomEvent remain.
    Ref<game::RandomAudioAtStart> relayRef = relay;
    events->DestroyComponent(relay);
    Frame();
    EXPECT_FALSE(relayRef);
    EXPECT_TRUE(door->IsAlive());
    EXPECT_EQ(door->GetComponent<game::CustomEvent>(), events);
}

}  // namespace

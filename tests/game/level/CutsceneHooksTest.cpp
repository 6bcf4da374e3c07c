// A cutscene scene played through its hooks: the player, the HUD and the music handed back,
// the scene unloaded at its end, one skip per playing, and the way back to the menu.
#include <gtest/gtest.h>

#include "engine/animation/CutscenePlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "game/core/records/CutsceneBaseSO.h"
#include "game/level/BaseCutscene.h"
#include "game/level/CutsceneManager.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/UIManager.h"
#include "LevelUiFixture.h"

namespace {

using game::BaseCutscene;

// Plays a 20-second cutscene scene, assembled in code, whose timeline markers call the cutscene's
// own hooks. The fixture sets up music, HUD and player outside that scene and registers a builder
// that runs at a load of it and stores the new component in cutscene. Tests load the scene through
// gm, step frames until its loaded count changes, then read what the hooks left on the shared
// objects. After an unload, cutscene must not be read until the builder has set it again.
constexpr const char* kCutsceneScene = "SCENE Cutscene Test";

class CutsceneHooksTest : public level_testing::LevelUiFixture {
protected:
    CutsceneHooksTest() {
        record.id = "CUTSCENE_TEST";
        record.cutscene_SceneName = kCutsceneScene;

        engine::GameObject* audioRoot = engine::CreateObject("Audio");
        music = engine::CreateObject("BGM", audioRoot)->AddComponent<engine::AudioSource>();
        music->loop = true;
        auto* audio = audioRoot->AddComponent<game::AudioManager>();
        audio->bgmAudioSource = music;
        music->SetClip(engine::AudioClips::Define("test level music", 120.0f));
        // The music has to be playing before the cutscene loads, so that the later isPaused and
        // isPlaying checks show a real pause and a real resume.
        music->Play();

        engine::GameObject* screens = engine::CreateObject("GlobalUi");
        ui = screens->AddComponent<game::UIManager>();
        hud = engine::CreateObject("PlayerHud", screens);
        ui->RegisterPlayerHud(hud);

        player = engine::CreateObject("Player")->AddComponent<game::PlayerManager>();
        // The builder captures the fixture, so a reload builds a fresh cutscene and points the
        // member at it.
        world().registry().Register(kCutsceneScene, 20, [this](engine::Scene&) { BuildCutscene(); });
        Frame();
    }

    // Hooks as the designers bind them: everything hidden at 0 s, handed back and the scene
    // unloaded at 19.5 s of 20; the skip jumps to 18 s.
    void BuildCutscene() {
        engine::GameObject* root = engine::CreateObject("Cutscene");
        root->AddComponent<game::CutsceneManager>();
        // The player goes on before BaseCutscene, which looks for one beside it while it is being
        // added; in the other order it would log that none was found.
        auto* sequencer = root->AddComponent<engine::CutscenePlayer>();
        cutscene = root->AddComponent<BaseCutscene>();
        cutscene->cutsceneSo = &record;
        cutscene->skipCanvas = engine::CreateObject("SkipCutscene", root);
        cutscene->targetTimeSkipCutscene = 18.0f;
        // The markers capture this local copy, not the fixture's member, which a test clears and a
        // later load points elsewhere.
        BaseCutscene* c = cutscene;
        sequencer->AddMarker(0.0f, "hide", engine::WeakCallback(c, [c] {
                                 c->EnablePlayer(false);
                                 c->EnablePlayerHud(false);
                                 c->PauseMusic(true);
                             }));
        // Counted in the fixture, so the number can still be read after the scene is gone.
        sequencer->AddMarker(10.0f, "middle", [this] { ++middleMarkers; });
        // Lies after the skip target: a jump to 18 s still reaches this marker 1.5 s later, so a
        // skipped cutscene hands everything back the same way. The unload comes last, once player,
        // HUD and music are restored.
        sequencer->AddMarker(19.5f, "end", engine::WeakCallback(c, [c] {
                                 c->EnablePlayer(true);
                                 c->EnablePlayerHud(true);
                                 c->PauseMusic(false);
                                 c->UnloadCutsceneScene();
                             }));
        sequencer->SetDuration(20.0f);
    }

    // True for exactly one loaded copy, so a doubled load would fail the wait as well.
    bool CutsceneLoaded() { return LoadedCount(kCutsceneScene) == 1; }

    game::CutsceneBaseSO record;
    engine::AudioSource* music = nullptr;
    game::UIManager* ui = nullptr;
    engine::GameObject* hud = nullptr;
    game::PlayerManager* player = nullptr;
    BaseCutscene* cutscene = nullptr;
    int middleMarkers = 0;
};

TEST_F(CutsceneHooksTest, TheTracksHideEverythingAndTheSkipHandsItBackOnce) {
    gm->LoadSceneAsync(kCutsceneScene);
    ASSERT_TRUE(RunUntil([&] { return CutsceneLoaded(); }, 2.0f));
    // Gives the sequencer frames in which to reach the marker at 0 s before its effects are
    // checked.
    Frame(2);
    ASSERT_NE(cutscene, nullptr);
    ASSERT_NE(cutscene->cutsceneSequencer.Get(), nullptr) << "taken from its own object";
    EXPECT_TRUE(cutscene->cutsceneSequencer->isPlaying()) << "plays when its scene loads";
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(music->isPaused());

    // Playback is then near 1 s, well before the middle marker at 10 s, so the jump to 18 s has
    // that marker to pass over.
    RunFor(1.0f);
    cutscene->OnSkipButton();
    EXPECT_TRUE(cutscene->hasSkipped);
    EXPECT_FALSE(cutscene->skipCanvas->activeSelf());
    // No frame runs between the press and this check, so the time is exactly the target.
    EXPECT_DOUBLE_EQ(cutscene->cutsceneSequencer->time(), 18.0);
    // Moves playback to about 18.5 s; a second jump would then show as a fall back to 18 s.
    RunFor(0.5f);
    const double before = cutscene->cutsceneSequencer->time();
    cutscene->OnSkipButton();  // pressed again: no second jump
    EXPECT_DOUBLE_EQ(cutscene->cutsceneSequencer->time(), before);

    // From about 18.5 s the end marker is some 1 s away, which leaves the 3 s limit ample room.
    ASSERT_TRUE(RunUntil([&] { return !CutsceneLoaded(); }, 3.0f)) << "unloaded within 3 s of the skip";
    EXPECT_EQ(middleMarkers, 0) << "the jump passed over it";
    EXPECT_TRUE(player->gameObject().activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(log.Contains("Unloading scene: SCENE Cutscene Test"));

    // The next playing of the scene may skip again.
    cutscene = nullptr;
    gm->LoadSceneAsync(kCutsceneScene);
    ASSERT_TRUE(RunUntil([&] { return CutsceneLoaded(); }, 2.0f));
    // The member was set to null before the reload, so a value here proves the builder ran again
    // and hasSkipped belongs to the new component.
    ASSERT_NE(cutscene, nullptr);
    EXPECT_FALSE(cutscene->hasSkipped);
}

TEST_F(CutsceneHooksTest, PlayedThroughTheMiddleMarkerFiresAndTheEndUnloads) {
    gm->LoadSceneAsync(kCutsceneScene);
    ASSERT_TRUE(RunUntil([&] { return CutsceneLoaded(); }, 2.0f));
    // Without a skip the unload is due at 19.5 s, inside the 25 s limit.
    ASSERT_TRUE(RunUntil([&] { return !CutsceneLoaded(); }, 25.0f));
    EXPECT_EQ(middleMarkers, 1);
    EXPECT_TRUE(player->gameObject().activeSelf());
}

TEST_F(CutsceneHooksTest, BackToMenuGoesHomeAndHooksWithoutTheirTargetsDoNothing) {
    // An object with no CutscenePlayer, record or skip canvas, so each hook called on it has to
    // cope with a missing target.
    engine::GameObject* go = engine::CreateObject("Bare Cutscene");
    auto* bare = go->AddComponent<BaseCutscene>();
    EXPECT_TRUE(log.Contains("no cutscene player beside it"));
    bare->OnSkipButton();  // no sequencer, no skip button: only marked
    EXPECT_TRUE(bare->hasSkipped);
    bare->UnloadCutsceneScene();  // no record
    EXPECT_TRUE(log.Contains("no GameManager or cutscene record"));

    // Set beforehand so that the reset done by BackToMenu can be seen.
    gm->hasShownWTDialogeThisPlaythrough = true;
    bare->BackToMenu();
    // The switch has begun when the call returns but needs further frames to finish, hence the
    // wait before the menu scene is counted.
    EXPECT_TRUE(gm->IsSwitchingScene());
    EXPECT_FALSE(gm->hasShownWTDialogeThisPlaythrough);
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f));
    EXPECT_EQ(LoadedCount(core_testing::kMenuScene), 1);
}

}  // namespace

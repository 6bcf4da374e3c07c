/*
 * Builds a complete survival round that tests can alter before it begins, and records what happens
 * in it. The constructor sets up the audio service with level music playing, a hidden canvas with
 * the countdown text, and a manager that is still switched off. A test changes the manager's
 * fields or adds a RecordingArea, then calls Start, which switches the manager on and begins the
 * round. Manager events and area slots write into one shared list, so their order relative to each
 * other can be checked.
 */
#pragma once
// A survival round in a bare world: the audio service with level music playing, a manager
// with its countdown text and screen, and whichever area a test puts under it.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextColor.h"
#include "game/hazards/BaseSurvivalArea.h"
#include "game/hazards/SurvivalAreaManager.h"
#include "game/services/AudioManager.h"
#include "support/WorldFixture.h"

namespace survival_test {

// Notes each slot the manager calls, in one list shared with the manager's events.
class RecordingArea : public game::BaseSurvivalArea {
public:
    // Points at the fixture's list and has to be set before a slot is called, since the slots use
    // it without a null check; AddRecordingArea does so at once.
    std::vector<std::string>* calls = nullptr;
    std::vector<int> ticks;
    void LogicGameplay() override { calls->push_back("LogicGameplay"); }
    void OnStart() override {
        // The base version runs first in this slot and the two below, so the area behaves as it
        // normally would and the note is added on top.
        BaseSurvivalArea::OnStart();
        calls->push_back("area OnStart");
    }
    void OnDone() override {
        BaseSurvivalArea::OnDone();
        calls->push_back("area OnDone");
    }
    void OnUpdateTimer(int timer) override {
        BaseSurvivalArea::OnUpdateTimer(timer);
        // Numbers go into a list of their own; in the shared one they would bury the order of the
        // start and end calls.
        ticks.push_back(timer);
    }
};

class SurvivalFixture : public testing_support::WorldFixture {
protected:
    const engine::AudioClip* levelMusic = engine::AudioClips::Define("music level", 300.0f);
    const engine::AudioClip* survivalMusic = engine::AudioClips::Define("music survival", 300.0f);
    const engine::AudioClip* tick = engine::AudioClips::Define("sfx survival tick", 0.2f);
    const engine::AudioClip* finish = engine::AudioClips::Define("sfx survival finish", 1.0f);

    game::AudioManager* audio = nullptr;
    engine::AudioSource* music = nullptr;
    engine::GameObject* managerObject = nullptr;
    game::SurvivalAreaManager* manager = nullptr;
    engine::Text* countdown = nullptr;
    engine::GameObject* canvas = nullptr;
    std::vector<std::string> calls;

    SurvivalFixture() {
        engine::GameObject* root = engine::CreateObject("AudioManager");
        // Music and effects get separate sources, so a tick sound does not replace the music clip
        // that the tests compare.
        music = engine::CreateObject("BGM", root)->AddComponent<engine::AudioSource>();
        music->loop = true;
        auto* effects = engine::CreateObject("SFX", root)->AddComponent<engine::AudioSource>();
        audio = root->AddComponent<game::AudioManager>();
        audio->bgmAudioSource = music;
        audio->audioSource = effects;
        music->SetClip(levelMusic);
        music->Play();

        canvas = engine::CreateObject("SurvivalCanvas");
        // Hidden at first, so that finding it on after Start shows that the round switched it on.
        canvas->SetActive(false);
        engine::GameObject* textObject = engine::CreateObject("SurvivalCountdown", canvas);
        // A place other than the origin lets a test tell a text put back where it was from one
        // reset to zero.
        textObject->transform().localPosition = {10.0f, 20.0f, 0.0f};
        countdown = textObject->AddComponent<engine::Text>();
        textObject->AddComponent<engine::TextColor>();

        // Built switched off so that its fields are in place when it is created.
        managerObject = engine::CreateObject("SurvivalManager");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<game::SurvivalAreaManager>();
        manager->countdownText = countdown;
        manager->canvasSurvivalArea = canvas;
        manager->survivalAreaBgm = survivalMusic;
        manager->timerTickSfx = tick;
        manager->onFinishSfx = finish;
        manager->setTimer = 3;
        manager->countdownSettings = {Stage("calm", 0, 0.0f)};
        manager->onStart.AddSceneListener([this] { calls.push_back("onStart"); });
        manager->onDone.AddSceneListener([this] { calls.push_back("onDone"); });
    }

    // Colour channels are given from 0 to 255; 51 is chosen to come out as an even 0.2 once
    // divided by 255.
    static game::CountdownSetting Stage(std::string id, int timeFlag, float shake, float size = 40.0f) {
        game::CountdownSetting s;
        s.id = std::move(id);
        s.timeFlag = timeFlag;
        s.textShake = shake;
        s.textSize = size;
        s.textColor = {255, 51, 0, 255};
        return s;
    }

    // Call this before Start, because the area's OnStart is noted as the round begins. Without it
    // the manager has no area at all.
    RecordingArea* AddRecordingArea() {
        auto* area = engine::CreateObject("RecordedArea")->AddComponent<RecordingArea>();
        area->calls = &calls;
        manager->baseSurvivalArea = area;
        return area;
    }

    // Switches the manager on, lets its first frame pass and starts the round.
    void Start() {
        // The manager needs to be on, with a frame behind it, before the round starts. That frame
        // is not part of the round's time.
        managerObject->SetActive(true);
        Frame();
        manager->StartSurvival();
    }

    // Counts log entries by clip name, so two clips that are to be told apart need different
    // names.
    int Played(const engine::AudioClip* clip) const { return engine::AudioLog::Current().Count(clip->name); }
};

}  // namespace survival_test

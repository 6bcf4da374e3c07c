/*
 * Sets up the first area's story as objects under its dynamic group: a treasure by the spawn and
 * two strips across the corridor that fire once. Walking north, the player crosses the cutscene
 * strip first, which asks the GameManager to load the cutscene scene, and then the dialogue strip,
 * which starts the speech. When the speech ends, its cameras are switched off again.
 */
#include "content/scenes/level3/Level3Story.h"

#include "content/scenes/level/Corridor.h"
#include "content/scenes/level/LevelDialogues.h"
#include "content/scenes/level/TreasureSpots.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"

namespace content::scenes::level3 {
namespace {

const level::TreasureSpot kSpawnTreasure{"treasure_l3_a1", {0.0f, 0.0f, 1.0f}};
constexpr float kCutsceneSouth = 5.0f, kCutsceneNorth = 7.0f;
constexpr float kDialogueSouth = 12.0f, kDialogueNorth = 14.0f;
constexpr int kSpeechCamCount = 2;

// Returns the trigger without a listener, so the caller decides what a crossing does. It spans the
// corridor's width, so it can't be walked around, and it reacts to the player's tag alone.
game::BaseTrigger* OnceAcross(const char* name, float south, float north, engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject(name, area);
    game::BaseTrigger* trigger = level::AddTriggerVolume(
        *go, level::AcrossCorridor(south, north, level::kVolumeFloor, level::kVolumeTop), {level::kPlayerTag});
    trigger->triggerOnce = true;
    return trigger;
}

// Without a GameManager the crossing only logs an error and play goes on without the cutscene.
void LoadHallCutscene(engine::Collider&) {
    if (game::GameManager* gm = game::GameManager::Instance.Get()) gm->LoadSceneAsync(kHallCutsceneScene);
    else engine::Log::Error("level 3: no GameManager to load \"" + std::string(kHallCutsceneScene) + "\" with");
}

// Switches off the children but leaves the root active, so a single camera can be turned on again
// later. An empty reference does nothing.
void SwitchOffChildren(const engine::Ref<engine::GameObject>& root) {
    if (engine::GameObject* go = root.Get())
        for (engine::Transform* child : go->transform().children()) child->gameObject().SetActive(false);
}

void BuildHallDialogue(engine::GameObject* area) {
    game::DialogueController* dialogue = level::BuildDialogue("HallDialogue", "dialogue_l3_hall", area);
    engine::GameObject* cams = engine::CreateObject("SpeechCams", area);
    for (int i = 1; i <= kSpeechCamCount; ++i)
        engine::CreateObject("SpeechCam" + std::to_string(i), cams)->SetActive(false);
    dialogue->speechCamRoot = cams;
    // The level's own camera takes over again once the talk is over.
    dialogue->onDoneSpeech.AddSceneListener(
        engine::WeakCallback(dialogue, [dialogue] { SwitchOffChildren(dialogue->speechCamRoot); }));
    OnceAcross("HallDialogueTrigger", kDialogueSouth, kDialogueNorth, area)
        ->onTriggerEnter.AddSceneListener(
            engine::WeakCallback(dialogue, [dialogue](engine::Collider&) { dialogue->StartSpeech(); }));
}

}  // namespace

void BuildStory(game::AreaTag& area1) {
    engine::GameObject* area = area1.dynamicObjParent.Get();
    level::PlaceTreasure(kSpawnTreasure, area);
    OnceAcross("HallCutsceneTrigger", kCutsceneSouth, kCutsceneNorth, area)->onTriggerEnter.AddSceneListener(&LoadHallCutscene);
    BuildHallDialogue(area);
}

}  // namespace content::scenes::level3

/*
 * Builds the treasure gallery and handles its music and its way out. The first frame clears the
 * new-treasure badge, starts the gallery track, then makes one spot per entry of allTreasureSos
 * and lays them out as a grid. The back key asks the GameManager for the inventory scene, and
 * deactivation restores the previous track if the gallery's is still the current one.
 */
#include "game/level/TreasureCollectionSetup.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "game/core/GameManager.h"
#include "game/level/TreasureSpotPoint.h"
#include "game/services/AudioManager.h"

namespace game {

using engine::Log;

void TreasureCollectionSetup::OnFirstFrame() {
    if (GameManager* gm = GameManager::Instance.Get()) gm->notifNewTreasure = false;
    else Log::Error("TreasureCollectionSetup: no GameManager; the new-treasure badge stays as it is");
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeMusic(treasureMapBgm, 1.0f);
    else Log::Warning("TreasureCollectionSetup: no AudioManager; the gallery plays no music");
    GenerateTreasureSpot();
}

void TreasureCollectionSetup::OnDeactivated() {
    AudioManager* audio = AudioManager::Instance.Get();
    // Without a gallery track there is nothing to undo; a null track would also match a channel
    // with no clip in the test below.
    if (audio == nullptr || treasureMapBgm == nullptr) return;
    // A scene switch starts the next scene's music before this one unloads; taking the
    // previous track back then would play the gallery's music over it.
    const engine::AudioSource* channel = audio->bgmAudioSource.Get();
    if (channel == nullptr || channel->clip() != treasureMapBgm) return;
    audio->PlayPreviousMusic();
}

void TreasureCollectionSetup::Tick() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GoToMenu();
}

void TreasureCollectionSetup::GoToMenu() {
    GameManager* gm = GameManager::Instance.Get();
    // A press during a running scene change is dropped, so repeated presses do not start a second
    // switch.
    if (gm == nullptr) Log::Error("TreasureCollectionSetup: no GameManager to go back to the menu with");
    else if (!gm->IgnorePressDuringSceneChange("TreasureCollectionSetup: back to the menu"))
        gm->SwitchScene(GameManager::kInventoryScene);
}

// Fills the grid column by column, with maximumRow spots in each. With 3 rows, treasures 0 to 2
// fill column 0 and treasure 3 starts column 1 at row 0. With colRowRange (2, 5), treasure 4 is in
// column 1, row 1 and lands at x 2, z 5.
void TreasureCollectionSetup::GenerateTreasureSpot() {
    int rows = maximumRow;
    // At least 1, because the remainder by rows below would divide by zero.
    if (rows < 1) {
        Log::Warning("TreasureCollectionSetup: maximumRow " + std::to_string(maximumRow) + " is below 1; using 1");
        rows = 1;
    }
    if (!treasureSpotTemplate) {
        Log::Error("TreasureCollectionSetup: no spot template; the gallery stays empty");
        return;
    }
    engine::GameObject& parent = SpotParent();
    int column = 0;
    int row = 0;
    for (int i = 0; i < static_cast<int>(allTreasureSos.size()); ++i) {
        engine::GameObject* copy = engine::Instantiate(treasureSpotTemplate, &parent);
        Log::Info("i itu berapa: " + std::to_string(i));
        TreasureSpotPoint* spot = copy != nullptr ? copy->GetComponent<TreasureSpotPoint>() : nullptr;
        if (spot != nullptr) spot->Initialize(allTreasureSos[static_cast<std::size_t>(i)]);
        else Log::Error("TreasureCollectionSetup: the spot template made no TreasureSpotPoint for treasure " +
                        std::to_string(i));
        // The first spot is left out because 0 % rows is 0 too, which would push it into column 1.
        if (i > 0) {
            if (i % rows == 0) {
                ++column;
                row = 0;
            } else {
                ++row;
            }
        }
        // Tested only after the counters have moved, so a failed copy leaves a gap and the later
        // spots keep their places.
        if (copy == nullptr) continue;
        const float x = colRowRange.x * static_cast<float>(column);
        const float z = colRowRange.y * static_cast<float>(row);
        Log::Info(engine::Format("range X: {0} * {1} = {2}", colRowRange.x, column, x));
        Log::Info(engine::Format("range Y: {0} * {1} = {2}", colRowRange.y, row, z));
        // Local to the parent, so moving the parent moves the whole grid; the second range
        // component runs along z, not y.
        copy->transform().localPosition = engine::Vec3{x, 0.0f, z};
    }
}

// Clears only the assigned parent. SpotParent's fallback is not used, so this object's own
// children are left alone.
void TreasureCollectionSetup::DeleteAllTreasureSpot() {
    engine::GameObject* parent = treasureSpotParent.Get();
    if (parent == nullptr) return;
    // A copy: destroying a child changes the parent's list.
    const std::vector<engine::Transform*> spots = parent->transform().children();
    for (engine::Transform* spot : spots) engine::DestroyImmediate(&spot->gameObject());
}

engine::GameObject& TreasureCollectionSetup::SpotParent() {
    if (engine::GameObject* parent = treasureSpotParent.Get()) return *parent;
    Log::Warning("TreasureCollectionSetup: no spot parent; the spots go under " + gameObject().name);
    return gameObject();
}

}  // namespace game

#pragma once
// The run of one playable scene (a level or a boss area): at the start it applies the
// decoration setting, resets time, starts the music, puts the player at the checkpoint of the
// current area and either lets the run go on or, with no life left, sends the player back to
// the menu. During the run it switches the areas' groups for the checkpoints, pays gems,
// counts the level's banked treasures for the finish screen, restarts the level, plays the
// goal sequence and runs the short slow motion of a hit lag.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/routines/Routine.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordValues.h"
#include "game/level/AreaTag.h"
#include "game/level/LevelTreasureTally.h"
#include "game/level/TreasureInteractable.h"

namespace game {

class DialogueController;
class ITEMCheckpoint;

class GameplayManager : public engine::Component, public LevelTreasureTally {
public:
    static constexpr const char* kPlayerLoadedLog = "PLAYER LOADED";
    // Deaths at one checkpoint from which the walkthrough button calls for attention, and the
    // count at which the reminder dialogue comes.
    static constexpr std::int32_t kReminderButtonDeaths = 5;
    static constexpr std::int32_t kReminderDialogueDeaths = 10;
    static constexpr float kGoalFinishDelay = 3.0f;  // game seconds from the goal to the finish screen
    static constexpr float kHitLagTimeScale = 0.1f;
    // The return from a hit lag eases by unscaled frame time × this a frame.
    static constexpr float kHitLagReturnRate = 100.0f;
    // Closer than this to its target the return snaps: the ease alone stalls at high frame rates.
    static constexpr float kHitLagSnap = 1e-4f;

    // The manager of the current gameplay scene: the newest one created.
    static inline engine::Ref<GameplayManager> Instance;

    // --- fields, in declaration order; all but the two run-state ones are designer data ---
    const LevelSO* levelSo = nullptr;
    const engine::AudioClip* reachGoalSfx = nullptr;
    const engine::AudioClip* bgm = nullptr;  // none leaves the music as it is
    std::vector<engine::Ref<AreaTag>> areaTags;  // an area's place here is its index
    std::vector<engine::Ref<TreasureInteractable>> treasureInteractables;
    std::vector<engine::Ref<engine::GameObject>> decorationsGo;
    const CheckpointSo* currentCheckpointSo = nullptr;  // run state: the checkpoint recorded last
    bool canHitNewCheckpoint = false;                   // run state: a checkpoint was touched in this run
    // The walkthrough reminder's dialogue; a level without one only animates the button.
    engine::Ref<DialogueController> dialogueController;
    std::vector<engine::Ref<ITEMCheckpoint>> itemCheckpoints;  // element k is the spawn point of area k

    void OnCreate() override;
    void OnFirstFrame() override;  // the level start
    void OnDestroyed() override;

    void EnableDecor(bool enable);
    // Puts the player at the checkpoint of the current area (area 0 when that is not one of ours).
    void OnLoadCheckpoint();
    void ReminderWalkthrough();
    // Switches on the listed areas' group and every other area's off; an index that is not an
    // area is skipped.
    void SetActivateDyanmicObjAreas(const std::vector<int>& activeAreas);
    void SetActivateGroundAndDecorAreas(const std::vector<int>& activeAreas);

    // The checkpoint pay: the default range plus the extra range of the checkpoint recorded last.
    void GivePlayerGemRewardOnCp();
    void GivePlayerRewardOnGame(const FloatRange& defaultReward, const FloatRange& extraReward);

    // --- LevelTreasureTally ---
    int GetCurrentCollectedTreasure() const override;
    int TreasureAvailableThisLevel() const override;

    // Back to the first area: the scene reloads.
    void RestartLevel();
    // The goal sequence; ends with this object.
    void ReachGoal();
    // Slow motion for `duration` s of real time, then back to the speed it found. Ignored
    // while the game is paused; a speed set by someone else meanwhile (the half-speed button)
    // ends it where that speed stands.
    void HitLag(float duration);

    // Authoring: fill the lists from the open scenes (scene builders call these last).
    void FindAllAreas();
    void FindAllTreasures();
    void FindAllDecorationParent();

private:
    enum class AreaGroup { DynamicObjects, GroundAndDecor };
    void SetActivateAreas(const std::vector<int>& activeAreas, AreaGroup group);
    static std::int64_t DrawGems(const FloatRange& first, const FloatRange& second);
    void PayGems(std::int64_t amount);
    void StartReminderDialogue();

    engine::Routine GoalRoutine();
    engine::Routine HitLagRoutine(float duration, float previousScale);

    engine::RoutineHandle hitLagRoutine_;
    float hitLagPreviousScale_ = 1.0f;
    engine::ScopedListener onEnableDecor_;
    engine::ScopedListener onDisableDecor_;
};

}  // namespace game

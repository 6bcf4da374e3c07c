/*
 * Drives a playable scene from its start to its goal. OnCreate publishes the manager through
 * Instance and the treasure hook; OnFirstFrame then prepares the scene and decides whether the run
 * may go on. Progress that outlasts the scene, such as area, deaths, gems and banked treasures, is
 * read from and written to GameManager, while the lists here hold the scene's own parts. Level
 * start, restart, goal and hit lag all write the one global Time::timeScale, so the order of those
 * writes matters.
 */
#include "game/level/GameplayManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Objects.h"
#include "engine/physics/CharacterController.h"
#include "engine/support/Log.h"
#include "engine/support/Math.h"
#include "engine/support/Time.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/ServiceHooks.h"
#include "game/level/DecorationTag.h"
#include "game/level/DialogueController.h"
#include "game/level/GameplayUIManager.h"
#include "game/level/ITEMCheckpoint.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"
#include "game/services/SettingManager.h"
#include "game/services/UtilityCode.h"
#include "game/ui/UIManager.h"

namespace game {

using engine::Log;
using engine::Time;

namespace {

// Every component of type T in `scene`, inactive ones included, in hierarchy order. A level
// entered from itself is built while the old copy still stands; its parts are not ours.
template <class T>
void FillFromScene(std::vector<engine::Ref<T>>& list, const engine::Scene* scene) {
    list.clear();
    // The search spans the loaded scenes, hence the scene check. Hierarchy order decides an area's
    // index, so moving areas in the hierarchy and refilling changes which area an index means.
    for (T* found : engine::FindObjectsOfType<T>(true))
        if (found->gameObject().scene() == scene) list.push_back(found);
}

bool IsPaused() {
    const GameManager* gm = GameManager::Instance.Get();
    return gm != nullptr && gm->isPaused;
}

float Draw(const FloatRange& range) { return UtilityCode::GetRandomNumberVector2(engine::Vec2{range.min, range.max}); }

void AnimateWalkthroughButton() {
    GameplayUIManager* ui = GameplayUIManager::Instance.Get();
    GameplayUIHUD* hud = ui != nullptr ? ui->gameplayUIHUD.Get() : nullptr;
    engine::Animator* anim = hud != nullptr ? hud->walkthroughAnim.Get() : nullptr;
    if (anim == nullptr) {
        Log::Warning("walkthrough reminder: there is no walkthrough button animation to enable");
        return;
    }
    anim->SetEnabled(true);
}

}  // namespace

void GameplayManager::OnCreate() {
    Instance = this;
    ServiceHook<LevelTreasureTally>::Set(this);
}

void GameplayManager::OnDestroyed() {
    // When a scene replaces itself, the new manager may already hold Instance; clearing it without
    // this check would drop the newcomer.
    if (Instance.Get() == this) Instance.Reset();
    ServiceHook<LevelTreasureTally>::Clear(this);
}

void GameplayManager::OnFirstFrame() {
    SettingManager* settings = SettingManager::Instance.Get();
    // Applies the setting as it stands now; the two listeners below follow later changes. Without
    // a SettingManager decorations are switched on.
    EnableDecor(settings == nullptr || settings->useDecor);
    if (settings != nullptr) {
        onEnableDecor_ = engine::ScopedListener(this, settings, settings->onEnableDecorSetting, [this] { EnableDecor(true); });
        onDisableDecor_ =
            engine::ScopedListener(this, settings, settings->onDisableDecorSetting, [this] { EnableDecor(false); });
    } else {
        Log::Warning("GameplayManager: no SettingManager; decorations stay shown");
    }

    // Ends a hit lag or a finish-screen stop left over from the previous scene.
    Time::timeScale = 1.0f;

    if (bgm != nullptr) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeMusic(bgm, 1.0f);
        else Log::Warning("GameplayManager: no AudioManager to play the level music");
    }

    // Placement comes before the life check, so the player stands at the checkpoint even when the
    // scene is about to be left.
    OnLoadCheckpoint();

    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Error("GameplayManager: the level start needs the GameManager");
        return;
    }
    // With unlimited life unlocked the life count does not matter: 0 lives still starts the run.
    if (gm->unlockedUnlimitedLife || gm->Life() > 0) {
        ReminderWalkthrough();
        return;
    }
    if (UIManager* ui = UIManager::Instance.Get()) ui->ShowRechargeLifeUI();
    else Log::Warning("GameplayManager: no life left and no UIManager to offer a refill");
    // Entered from the menu, the switch that brought us here is still running: SwitchScene
    // keeps this request and runs it when that one ends.
    gm->SwitchScene(GameManager::kInventoryScene);
}

void GameplayManager::EnableDecor(bool enable) {
    for (const auto& decor : decorationsGo)
        if (engine::GameObject* go = decor.Get()) go->SetActive(enable);
}

void GameplayManager::OnLoadCheckpoint() {
    // An empty list has no valid index, so it must be ruled out before the lookup, which falls
    // back to element 0 without a GameManager.
    if (itemCheckpoints.empty()) {
        Log::Warning("GameplayManager: this level has no checkpoints; the player stays where it stands");
        return;
    }
    const GameManager* gm = GameManager::Instance.Get();
    const std::int32_t index = gm != nullptr ? gm->SafeAreaIndex(static_cast<std::int32_t>(itemCheckpoints.size())) : 0;
    const ITEMCheckpoint* checkpoint = itemCheckpoints[static_cast<std::size_t>(index)].Get();
    if (checkpoint == nullptr) {
        Log::Error("GameplayManager: checkpoint " + std::to_string(index) + " is missing; the player stays where it stands");
        return;
    }
    PlayerManager* player = PlayerManager::Instance.Get();
    if (player == nullptr) {
        Log::Error("GameplayManager: there is no player to place at checkpoint " + std::to_string(index));
        return;
    }
    // A disabled controller leaves the collision world, so the move is a teleport.
    engine::CharacterController* controller = player->characterController.Get();
    if (controller != nullptr) controller->SetEnabled(false);
    player->transform().SetPosition(checkpoint->transform().position());
    if (controller != nullptr) controller->SetEnabled(true);
    Log::Info(kPlayerLoadedLog);
}

void GameplayManager::ReminderWalkthrough() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) return;
    const std::int32_t deaths = gm->totalDeathThisCp;
    // At exactly 10 deaths with the dialogue already shown, only the button is animated, so
    // reloading at the same count does not replay the talk.
    if (deaths == kReminderDialogueDeaths && gm->hasShownWTDialogeThisPlaythrough) {
        AnimateWalkthroughButton();
        return;
    }
    // Example: 4 deaths do nothing, 7 animate the button, a first 10 starts the dialogue and also
    // animates the button below, and 11 is back to the button alone.
    if (deaths == kReminderDialogueDeaths) {
        StartReminderDialogue();
        // Set even when the level has no reminder dialogue, so the first 10 uses up the one
        // showing of this playthrough.
        gm->hasShownWTDialogeThisPlaythrough = true;
    }
    if (deaths >= kReminderButtonDeaths) AnimateWalkthroughButton();
}

void GameplayManager::StartReminderDialogue() {
    DialogueController* dialogue = dialogueController.Get();
    if (dialogue == nullptr) {
        Log::Info("walkthrough reminder: this level has no reminder dialogue");
        return;
    }
    dialogue->gameObject().SetActive(true);
    dialogue->StartSpeech();
}

void GameplayManager::SetActivateDyanmicObjAreas(const std::vector<int>& activeAreas) {
    SetActivateAreas(activeAreas, AreaGroup::DynamicObjects);
}

void GameplayManager::SetActivateGroundAndDecorAreas(const std::vector<int>& activeAreas) {
    SetActivateAreas(activeAreas, AreaGroup::GroundAndDecor);
}

void GameplayManager::SetActivateAreas(const std::vector<int>& activeAreas, AreaGroup group) {
    const int count = static_cast<int>(areaTags.size());
    // Picks the one parent object of area k that the chosen group concerns; null, for a missing
    // area or parent, is passed over by both loops.
    auto groupOf = [&](int k) -> engine::GameObject* {
        const AreaTag* area = areaTags[static_cast<std::size_t>(k)].Get();
        if (area == nullptr) return nullptr;
        return group == AreaGroup::DynamicObjects ? area->dynamicObjParent.Get() : area->groundAndDecorParent.Get();
    };
    for (int k = 0; k < count; ++k) {
        // Unlisted areas go off first. With 4 areas and the list {1, 2}, areas 0 and 3 go off,
        // then 1 and 2 on. An empty list switches every area's group off, and a repeated index
        // does no harm.
        if (std::find(activeAreas.begin(), activeAreas.end(), k) != activeAreas.end()) continue;
        if (engine::GameObject* go = groupOf(k)) go->SetActive(false);
    }
    for (const int e : activeAreas) {
        if (e < 0 || e >= count) {
            Log::Warning("area index " + std::to_string(e) + " is not one of this level's " + std::to_string(count) +
                         " areas; skipped");
            continue;
        }
        if (engine::GameObject* go = groupOf(e)) go->SetActive(true);
    }
}

std::int64_t GameplayManager::DrawGems(const FloatRange& first, const FloatRange& second) {
    // Both draws are taken, first range first, so a run replays from its seed.
    const double a = Draw(first);
    const double b = Draw(second);
    const double sum = a + b;
    // Designer ranges far outside any balance would not convert.
    constexpr double kLimit = 1e15;
    // Tested before the cast, because converting NaN, infinity or a value too large for the
    // integer type is undefined behaviour.
    if (!std::isfinite(sum) || std::fabs(sum) > kLimit) {
        Log::Error("gem reward " + std::to_string(sum) + " is out of range; nothing is paid");
        return 0;
    }
    // Fractions are dropped only after adding: draws of 1.5 and 2.5 pay 4, where cutting each one
    // first would pay 3.
    return static_cast<std::int64_t>(std::trunc(sum));
}

void GameplayManager::PayGems(std::int64_t amount) {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Log::Error("GameplayManager: no GameManager to pay " + std::to_string(amount) + " gems to");
        return;
    }
    // The gems are credited before the pop-up is looked up, so a missing UI costs the player only
    // the notice.
    gm->AddGem(amount);
    UIManager* ui = UIManager::Instance.Get();
    CurrencyNotifier* notifier = ui != nullptr ? ui->notifCurrencyUIGem.Get() : nullptr;
    if (notifier != nullptr) notifier->NotifGetNewCurrency(amount);
    else Log::Info("GameplayManager: no gem pop-up to show " + std::to_string(amount) + " gems");
}

void GameplayManager::GivePlayerGemRewardOnCp() {
    const GameManager* gm = GameManager::Instance.Get();
    // The empty fallback range only keeps the draw valid; without a GameManager, PayGems logs an
    // error and pays nothing.
    const FloatRange defaultRange = gm != nullptr ? gm->defaultRewardGemOnCp : FloatRange{};
    // Before a checkpoint is recorded the extra range runs from 1 to 1.
    const FloatRange extra = currentCheckpointSo != nullptr ? currentCheckpointSo->extraGemThisCp : FloatRange{1.0f, 1.0f};
    PayGems(DrawGems(defaultRange, extra));
}

void GameplayManager::GivePlayerRewardOnGame(const FloatRange& defaultReward, const FloatRange& extraReward) {
    PayGems(DrawGems(defaultReward, extraReward));
}

int GameplayManager::GetCurrentCollectedTreasure() const {
    const GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) return 0;
    const IdList& banked = gm->collectedTreasuresId;
    // Counts scene treasures rather than banked ids, so ids banked in other levels do not add to
    // it. A missing treasure or one without a record is not counted.
    return static_cast<int>(std::count_if(treasureInteractables.begin(), treasureInteractables.end(), [&](const auto& ref) {
        const TreasureInteractable* treasure = ref.Get();
        return treasure != nullptr && treasure->treasureSo != nullptr &&
               std::find(banked.begin(), banked.end(), treasure->treasureSo->id) != banked.end();
    }));
}

// The plain length of the list, whatever its entries hold.
int GameplayManager::TreasureAvailableThisLevel() const { return static_cast<int>(treasureInteractables.size()); }

void GameplayManager::RestartLevel() {
    GameManager* gm = GameManager::Instance.Get();
    if (gm == nullptr) {
        Time::timeScale = 1.0f;
        Log::Error("GameplayManager: the restart needs the GameManager");
        return;
    }
    // The area index is the switch's to read while one runs.
    if (gm->IgnorePressDuringSceneChange("GameplayManager: level restart")) return;
    Time::timeScale = 1.0f;
    // Set before the reload, so that the level start that follows reads area 0 when it places the
    // player.
    gm->currentAreaIndex = 0;
    gm->RestartScene();
}

void GameplayManager::ReachGoal() { engine::StartRoutine(*this, GoalRoutine()); }

engine::Routine GameplayManager::GoalRoutine() {
    if (GameManager* gm = GameManager::Instance.Get()) {
        gm->OnBeatLevel();
        const BossSo* boss = levelSo != nullptr ? levelSo->levelBossArea.bossSo : nullptr;
        // Without a boss record the rest of the goal still runs: reward, save and finish screen.
        if (boss != nullptr) {
            gm->AddIdToList(gm->availUnlockBossLevelsId, boss->id, true);
        } else {
            Log::Warning("goal of " + (levelSo != nullptr ? levelSo->id : std::string("a level without a record")) +
                         ": it has no boss record, so no boss area becomes available");
        }
    } else {
        Log::Error("GameplayManager: the goal has no GameManager to record it");
    }
    if (PlayerManager* player = PlayerManager::Instance.Get()) player->FreezePlayer(true);
    else Log::Warning("GameplayManager: no player to freeze at the goal");
    GivePlayerGemRewardOnCp();
    // Saved after the level, the boss id and the gems are recorded, and before the wait, so
    // leaving during those seconds does not come ahead of the save.
    SaveManager::SaveAll();
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(reachGoalSfx);

    co_await engine::WaitSeconds{kGoalFinishDelay};

    GameplayUIManager* ui = GameplayUIManager::Instance.Get();
    FinishLevelUi* finish = ui != nullptr ? ui->finishLevelUi.Get() : nullptr;
    if (finish != nullptr) finish->gameObject().SetActive(true);
    else Log::Warning("GameplayManager: there is no finish screen to show");
    // Stopped only after the wait, which counts game seconds and would not run out at speed 0. The
    // finish screen's button sets the speed back to 1.
    Time::timeScale = 0.0f;
}

void GameplayManager::HitLag(float duration) {
    // The pause owns time while it is shown; slowing it now would restart it under the panel.
    if (IsPaused()) {
        Log::Info("HitLag ignored: the game is paused");
        return;
    }
    // A lag during another one starts its wait again and returns to the speed from before the first.
    const bool lagging = engine::IsRoutineRunning(hitLagRoutine_);
    if (lagging) engine::StopRoutine(hitLagRoutine_);
    // Taken only when no lag is running. A second hit during a lag at half speed would otherwise
    // record 0.1 as the normal speed and the game would stay slow; this way it still returns to
    // 0.5.
    if (!lagging) hitLagPreviousScale_ = Time::timeScale;
    Time::timeScale = kHitLagTimeScale;
    hitLagRoutine_ = engine::StartRoutine(*this, HitLagRoutine(duration, hitLagPreviousScale_));
    // If the routine could not start, nothing would end the slow motion, so the speed is put back
    // at once.
    if (!hitLagRoutine_) Time::timeScale = hitLagPreviousScale_;
}

engine::Routine GameplayManager::HitLagRoutine(float duration, float previousScale) {
    // The last speed this routine set. A different Time::timeScale means that other code changed
    // it, and the routine then gives way.
    float written = kHitLagTimeScale;
    co_await engine::WaitRealSeconds{duration};
    for (;;) {
        // During a pause the loop only waits for frames and leaves time alone; the return goes on
        // afterwards.
        if (!IsPaused()) {
            // The half-speed button pressed during the lag: its speed, and its caption, stand.
            if (Time::timeScale != written) co_return;
            // Also covers a lag that began at or below 0.1: from speed 0 the loop ends at once and
            // 0 is restored.
            if (Time::timeScale >= previousScale) break;
            // The clamp prevents overshoot. At 60 frames a second the factor is about 1.67, cut to
            // 1, so the speed returns in one step; at 200 it is 0.5, going from 0.1 to 0.55, then
            // 0.775 towards 1.
            const float t = std::clamp(Time::unscaledDeltaTime * kHitLagReturnRate, 0.0f, 1.0f);
            float next = Time::timeScale + (previousScale - Time::timeScale) * t;
            if (previousScale - next < kHitLagSnap) next = previousScale;
            Time::timeScale = next;
            written = next;
        }
        co_await engine::NextFrame{};
    }
    // Back to the speed it found: a lag at half speed leaves the half-speed button's caption true.
    Time::timeScale = previousScale;
}

void GameplayManager::FindAllAreas() { FillFromScene(areaTags, gameObject().scene()); }

void GameplayManager::FindAllTreasures() { FillFromScene(treasureInteractables, gameObject().scene()); }

void GameplayManager::FindAllDecorationParent() {
    decorationsGo.clear();
    // Stores the tagged objects themselves, not their tags, since EnableDecor switches whole
    // objects. Inactive ones are included, so decorations hidden at the time are still listed.
    for (DecorationTag* tag : engine::FindObjectsOfType<DecorationTag>(true))
        if (tag->gameObject().scene() == gameObject().scene()) decorationsGo.push_back(&tag->gameObject());
}

}  // namespace game

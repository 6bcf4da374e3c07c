/*
 * Runs the chase level from three entry points, OnStartChase, OnClimaxChase and OnReachFinish,
 * which share the music and HUD helpers. Missing services, HUD parts or boss data cost only their
 * own step, so the rest of the sequence still runs. The finish is guarded by finished_, which is
 * set once and not cleared here.
 */
#include "game/bosses/LevelBossSchoolManager.h"

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/bosses/BossChaserTag.h"
#include "game/bosses/BossDefeat.h"
#include "game/core/records/BossSo.h"
#include "game/level/BossUI.h"
#include "game/level/GameplayUIManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"

namespace game {

using engine::Log;

namespace {

constexpr const char* kLabel = "LevelBossSchoolManager";

// Null, with a warning, when the canvas or its boss HUD is absent; callers have to test the
// result.
BossUI* ChaseHud() {
    GameplayUIManager* canvas = GameplayUIManager::Instance.Get();
    BossUI* hud = canvas != nullptr ? canvas->bossUi.Get() : nullptr;
    if (hud == nullptr) Log::Warning(std::string(kLabel) + ": the scene has no boss HUD");
    return hud;
}

void ChangeChaseMusic(const engine::AudioClip* clip) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeMusic(clip, LevelBossSchoolManager::kChaseMusicVolume);
    else Log::Warning(std::string(kLabel) + ": no music service for the chase music");
}

}  // namespace

void LevelBossSchoolManager::OnCreate() { Instance = this; }

void LevelBossSchoolManager::OnDestroyed() {
    // Clears the reference only while it still points here. When a newer manager has taken over,
    // destroying the old one must not wipe the new one's entry.
    if (Instance.Get() == this) Instance.Reset();
}

void LevelBossSchoolManager::OnStartChase() {
    // The music comes first because a missing HUD ends the method early.
    ChangeChaseMusic(bgmStartChase);
    BossUI* hud = ChaseHud();
    if (hud == nullptr) return;
    if (engine::GameObject* root = hud->bossHuD.Get()) root->SetActive(true);
    if (engine::Image* icon = hud->bossIcon.Get()) icon->sprite = bossIcon;
    // The chase shows the boss's name in the player's language, unlike the fights.
    if (engine::Text* name = hud->bossNameText.Get(); name != nullptr && bossData != nullptr) name->text = bossData->Name();
}

void LevelBossSchoolManager::OnClimaxChase() { ChangeChaseMusic(bgmClimaxChase); }

void LevelBossSchoolManager::OnReachFinish() {
    // A second use of the goal would pay and record again and start a second way out.
    if (finished_) {
        Log::Info(std::string(kLabel) + ": the chase is already finished");
        return;
    }
    // Set before any effect runs, so a call back into this method from a ghost's death or an event
    // stops at the guard above.
    finished_ = true;
    if (engine::GameObject* vfx = explosionVfx.Get()) vfx->SetActive(true);
    // Copied: a ghost's death may change the list. A ghost destroyed before the finish is passed over.
    const std::vector<engine::Ref<BossChaserTag>> ghosts = ghostChasers;
    for (const engine::Ref<BossChaserTag>& ghost : ghosts)
        if (BossChaserTag* g = ghost.Get()) g->OnDeath();
    // Zero out of one draws the bar empty; the maximum of 1 only keeps the ratio valid.
    if (BossUI* hud = ChaseHud()) hud->UpdateHpBar(0.0f, 1.0f);
    MakePlayerSafe();
    PayAndRecordBossDefeat(bossData, kLabel);
    // The exit runs as a routine on this component, so this call returns before the way out is
    // finished.
    engine::StartRoutine(*this, BossDefeatExit(gameObject().scene(), nullptr, kLabel));
}

void LevelBossSchoolManager::MakePlayerSafe() {
    PlayerManager* hub = PlayerManager::Instance.Get();
    PlayerHealth* health = hub != nullptr ? hub->Health() : nullptr;
    if (health == nullptr) {
        Log::Warning(std::string(kLabel) + ": no player health to make safe");
        return;
    }
    // Nothing in this class sets it back, so the protection outlasts the finish.
    health->godMode = true;
}

}  // namespace game

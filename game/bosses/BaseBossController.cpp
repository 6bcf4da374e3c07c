/*
 * Runs the shared course of a boss fight: set-up at the first frame, one action a frame chosen by
 * state, damage, phase changes and defeat. A health change runs the health check and then the
 * phase check, which merely sets allowChangePhase; the idle and moving steps later turn that flag
 * into the CHANGEPHASE state. This class applies the first phase setting itself, while applying
 * later ones and leaving CHANGEPHASE rest with the derived boss.
 */
#include "game/bosses/BaseBossController.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/input/Input.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/bosses/BossDefeat.h"
#include "game/level/BossUI.h"
#include "game/level/GameplayUIManager.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"

namespace game {

using engine::Log;

namespace {

std::string BossLabel(const BaseBossController& boss) { return "boss \"" + boss.gameObject().name + "\""; }

}  // namespace

void BaseBossController::OnCreate() { audioSource = GetComponent<engine::AudioSource>(); }

void BaseBossController::OnFirstFrame() {
    // A maximum of zero or less would beat the boss at once, paid and recorded unfought.
    canFight_ = bossMaxHealth > 0.0f && std::isfinite(bossMaxHealth);
    if (!canFight_) {
        std::ostringstream line;
        line << BossLabel(*this) << ": maximum health " << bossMaxHealth << " is not above 0; there is no fight";
        Log::Error(line.str());
    }
    if (BossUI* hud = Hud()) hud->Init(bossData, bossIcon);
    if (PlayerManager* hub = PlayerManager::Instance.Get()) targetAttack = &hub->gameObject();
    else Log::Warning(BossLabel(*this) + ": there is no player to aim at");
    // Must come before CheckHealth: the field starts at 0, which the check would take for a
    // defeat.
    bossCurrentHealth = canFight_ ? bossMaxHealth : 0.0f;
    CheckHealth();
    CheckPhaseChange();
    if (canFight_) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeMusic(bossBGM, bossBGMVolume);
        else Log::Warning(BossLabel(*this) + ": no music service for the boss music");
    }
    currentPhase = 0;
}

// Meant to run once a fight, after OnFirstFrame has settled canFight_. Thresholds are appended
// without clearing the list, and a second call would apply the first setting's scaling again.
void BaseBossController::BeginPhases(const std::vector<PhaseSetting*>& phaseSettings) {
    if (!canFight_) return;
    for (const PhaseSetting* setting : phaseSettings) {
        const float percent = engine::Random::Range(setting->healthPercentageThreshold.x,
                                                    setting->healthPercentageThreshold.y);
        // A drawn 60 with a maximum health of 500 puts the threshold at 300.
        changePhaseHpThreshold.push_back(percent / 100.0f * bossMaxHealth);
    }
    if (phaseSettings.empty()) {
        Log::Warning(BossLabel(*this) + ": no phase setting; it fights in one phase");
        return;
    }
    SetBossSetting(*phaseSettings.front());
}

void BaseBossController::Tick() {
    if (!canFight_ || bossCurrentState == BossState::DEAD) return;
    // Comes before the disableAI test, so the cheat keys still trigger attacks while the boss's
    // own behaviour is switched off.
    TestBossAttackKeyboard();
    if (disableAI) return;
    switch (bossCurrentState) {
        case BossState::IDLE: IdleAction(); break;
        case BossState::MOVING: MovingAction(); break;
        case BossState::PREPAREATTACK: PrepareAttackAction(); break;
        case BossState::ATTACKING: AttackAction(); break;
        case BossState::STUNNED: StunnedAction(); break;
        case BossState::DEAD:
        case BossState::CHANGEPHASE: break;
    }
}

// The HUD is looked up again at each call, so one that appears later is picked up; only the
// warning is limited to once.
BossUI* BaseBossController::Hud() {
    GameplayUIManager* ui = GameplayUIManager::Instance.Get();
    BossUI* hud = ui != nullptr ? ui->bossUi.Get() : nullptr;
    if (hud == nullptr && !reportedNoHud_) {
        reportedNoHud_ = true;
        Log::Warning(BossLabel(*this) + (ui == nullptr ? ": the scene has no in-level UI" : ": the in-level UI has no boss HUD") +
                     "; the fight goes on without it");
    }
    return hud;
}

void BaseBossController::CheckHealth() {
    if (BossUI* hud = Hud()) hud->UpdateHpBar(bossCurrentHealth, bossMaxHealth);
    // The bar is updated first, so it already shows the final health when the defeat begins.
    if (canFight_ && bossCurrentHealth <= 0.0f) OnDead();
}

void BaseBossController::CheckPhaseChange() {
    const int n = static_cast<int>(changePhaseHpThreshold.size());
    const int k = currentPhase;
    if (k < 0 || k >= n - 1) return;
    const float upper = changePhaseHpThreshold[static_cast<std::size_t>(k)];
    const float lower = changePhaseHpThreshold[static_cast<std::size_t>(k + 1)];
    // With thresholds 300 and 150 in phase 0, health 250 allows the change; 300 itself counts, 150
    // does not. Each window needs a threshold below it, so n thresholds give n - 1 windows.
    if (lower < bossCurrentHealth && bossCurrentHealth <= upper) allowChangePhase = true;
}

void BaseBossController::TakeDamage(float damageAmount) {
    if (!canFight_) {
        Log::Warning(BossLabel(*this) + ": damage ignored; there is no fight");
        return;
    }
    // Health that is not a number, or endless, could never fall to 0: the boss would be unbeatable.
    const float health = bossCurrentHealth - damageAmount;
    // Minus infinity passes on purpose of the test: it lies below 0 and so ends the fight like any
    // deadly hit.
    if (std::isnan(health) || health == std::numeric_limits<float>::infinity()) {
        std::ostringstream line;
        line << BossLabel(*this) << ": damage " << damageAmount << " would leave health that can never fall to 0; ignored";
        Log::Error(line.str());
        return;
    }
    bossCurrentHealth = health;
    CheckHealth();
    CheckPhaseChange();
    // Also reached after a deadly hit, when CheckHealth has already made the state DEAD, so an
    // override that changes the state must test for that first.
    OnGetHit();
}

void BaseBossController::SetBossCurrentHealth(float value) {
    bossCurrentHealth = value;
    CheckHealth();
    CheckPhaseChange();
}

void BaseBossController::TestReduceHp(float dmg) {
    bossCurrentHealth -= dmg;
    CheckHealth();
    CheckPhaseChange();
}

void BaseBossController::OnAttack() { bossCurrentState = BossState::ATTACKING; }

void BaseBossController::OnMoving() {
    bossCurrentState = BossState::MOVING;
    // Runs after the state is set, so a pending phase change replaces MOVING with CHANGEPHASE at
    // once. An override cannot assume MOVING once the base call returns; OnIdle works the same
    // way.
    OnBaseChangePhase();
}

void BaseBossController::MovingAction() { OnBaseChangePhase(); }

void BaseBossController::OnPrepareAttack() { bossCurrentState = BossState::PREPAREATTACK; }

void BaseBossController::OnIdle() {
    bossCurrentState = BossState::IDLE;
    OnBaseChangePhase();
}

void BaseBossController::IdleAction() { OnBaseChangePhase(); }

void BaseBossController::OnStunned() { bossCurrentState = BossState::STUNNED; }

void BaseBossController::OnBaseChangePhase() {
    if (!allowChangePhase) return;
    bossCurrentState = BossState::CHANGEPHASE;
    // Cleared as it is taken, so one crossing of a threshold raises the phase by one, however many
    // frames call this.
    allowChangePhase = false;
    ++currentPhase;
}

void BaseBossController::SetBossSetting(PhaseSetting& phaseSetting) {
    // A reduction of 20 gives 0.8, so an idle range of 2 to 4 seconds becomes 1.6 to 3.2. A second
    // such phase scales that result again, to 1.28 to 2.56.
    const float factor = 1.0f - phaseSetting.reduceDelayPercentage / 100.0f;
    bossIdleDuration *= factor;
    bossMovingDuration *= factor;
    bossAnimSpeed += phaseSetting.addAnimSpeed;
    // The attack list is replaced, whereas the durations and the animation speed build on earlier
    // phases. The event comes last, so its listeners see the new settings.
    activeAttackIndexList = phaseSetting.attackIndexList;
    phaseSetting.onChangePhase.Invoke();
}

void BaseBossController::TestBossAttackKeyboard() {
    if (!useCheatKeyboard) return;
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::Alpha1)) TestAttack1();
    if (Input::GetKeyDown(KeyCode::Alpha2)) TestAttack2();
    if (Input::GetKeyDown(KeyCode::Alpha3)) TestAttack3();
    if (Input::GetKeyDown(KeyCode::Alpha4)) TestAttack4();
}

void BaseBossController::OnDead() {
    // Health can be checked again after the defeat, for instance by further damage; this keeps the
    // reward, the music change and the exit routine from happening twice.
    if (bossCurrentState == BossState::DEAD) return;
    PayAndRecordBossDefeat(bossData, BossLabel(*this));
    bossCurrentState = BossState::DEAD;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayPreviousMusic();
    // The waits and fades run in a routine, so this returns at once. LeaveAfterDefeat is virtual,
    // and a pointer to it reaches the derived boss's override.
    engine::StartRoutine(*this, BossDefeatExit(gameObject().scene(), &onBossDead, BossLabel(*this),
                                               engine::WeakCallback(this, &BaseBossController::LeaveAfterDefeat)));
}

void BaseBossController::LeaveAfterDefeat() { GoToMenuAfterBossDefeat(BossLabel(*this)); }

}  // namespace game

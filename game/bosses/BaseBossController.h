#pragma once
// The common ground of every boss fight: the boss's state and its once-a-frame dispatch to
// the action of that state, its health and the bar on the boss HUD, the phases drawn from
// health thresholds at the start, and the defeat that pays the player, records the boss as
// beaten and goes back to the menu. Each boss derives from it and overrides what it needs,
// calling the base version first.
//
// The player never strikes a boss: arena mechanics call TakeDamage.
#include <concepts>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/bosses/BossDefeat.h"
#include "game/bosses/BossState.h"
#include "game/bosses/PhaseSetting.h"

namespace game {

struct BossSo;
class BossUI;

class BaseBossController : public engine::Component {
public:
    // The defeat sequence's waits, in game seconds: from the defeat to the fade-in, and from
    // the fade-in to the defeat event, the fade-out and the way back to the menu.
    static constexpr float kDefeatFadeInDelay = kBossDefeatFadeInDelay;
    static constexpr float kDefeatEndDelay = kBossDefeatEndDelay;

    // --- fields, in declaration order; designer ones are set by the scene's builder ---
    engine::Ref<engine::Animator> animatorController;  // the boss model's state machine; designer
    engine::Ref<engine::GameObject> targetAttack;      // the player, set at the first frame
    const BossSo* bossData = nullptr;                  // designer
    engine::Event<> onBossDead;                        // between the defeat's fade-in and fade-out
    engine::Ref<engine::AudioSource> audioSource;      // the source on the boss's own object
    float bossAnimSpeed = 0.0f;
    std::string bossIcon;  // sprite
    const engine::AudioClip* bossBGM = nullptr;
    float bossBGMVolume = 1.0f;
    engine::Vec2 bossIdleDuration{0.0f, 0.0f};    // seconds; each applied phase scales both ends
    engine::Vec2 bossMovingDuration{0.0f, 0.0f};  // seconds; scaled like the idle range
    // For bosses whose phases need nothing beyond PhaseSetting; others keep typed lists of their own.
    std::vector<PhaseSetting> bossPhaseSettings;
    float bossMaxHealth = 0.0f;
    engine::Ref<engine::GameObject> player;
    float bossCurrentHealth = 0.0f;  // written through SetBossCurrentHealth or TakeDamage
    int currentPhase = 0;
    // Threshold k: the health at or below which phase k gives way to phase k + 1.
    std::vector<float> changePhaseHpThreshold;
    std::vector<int> activeAttackIndexList;
    BossState bossCurrentState = BossState::IDLE;
    float idleDuration = 0.0f;
    float idleDurationNeeded = 0.0f;
    float movingDuration = 0.0f;
    float movingDurationNeeded = 0.0f;
    bool allowChangePhase = false;  // a phase change waits for the next idle or moving frame
    bool useCheatKeyboard = false;  // the digit keys 1 to 4 call TestAttack1 to 4
    bool disableAI = false;

    // --- virtual operations, in slot order (the engine's steps are public: it dispatches Tick
    // only to classes that override it, and looks for the override from outside) ---
    void OnCreate() override;
    // The start of the fight; every boss calls it first, then BeginPhases with its own list.
    void OnFirstFrame() override;
    void Tick() override;

    virtual void OnGetHit() {}
    // Moves the HUD bar; at zero health or less starts the defeat.
    virtual void CheckHealth();
    virtual void OnDead();
    virtual void DeadAction() {}
    virtual void OnAttack();
    virtual void AttackAction() {}
    virtual void OnMoving();
    virtual void MovingAction();
    virtual void OnPrepareAttack();
    virtual void PrepareAttackAction() {}
    virtual void OnIdle();
    virtual void IdleAction();
    virtual void OnStunned();
    virtual void StunnedAction() {}
    virtual void TakeDamage(float damageAmount);
    // Takes a pending phase change: the state becomes CHANGEPHASE and the phase grows by one.
    virtual void OnBaseChangePhase();

protected:
    // Applies a phase: its effects add up over the fight.
    virtual void SetBossSetting(PhaseSetting& phaseSetting);

public:
    virtual void BaseChangePhaseAction() {}
    virtual void TestAttack1() {}
    virtual void TestAttack2() {}
    virtual void TestAttack3() {}
    virtual void TestAttack4() {}

    // --- the rest ---
    float BossCurrentHealth() const { return bossCurrentHealth; }
    // Stores the health, then the health check and the phase check, without a hit reaction.
    void SetBossCurrentHealth(float value);
    void TestBossAttackKeyboard();
    // False when the boss has no health to fight with: it stands, takes no damage and pays nothing.
    bool CanFight() const { return canFight_; }

protected:
    BaseBossController() = default;

    // Draws one threshold per setting, in order, from its percentage range, then applies the
    // first setting. A boss without settings fights on in one phase (logged).
    void BeginPhases(const std::vector<PhaseSetting*>& phaseSettings);
    template <class Setting>
        requires std::derived_from<Setting, PhaseSetting>
    void BeginPhases(std::vector<Setting>& phaseSettings) {
        std::vector<PhaseSetting*> settings;
        settings.reserve(phaseSettings.size());
        for (Setting& s : phaseSettings) settings.push_back(&s);
        BeginPhases(settings);
    }
    // The HUD of the current scene; null (logged once) when the scene has none.
    BossUI* Hud();
    // The defeat's last step, after the fade-out: back to the menu.
    virtual void LeaveAfterDefeat();

private:
    void CheckPhaseChange();
    void TestReduceHp(float dmg);

    bool canFight_ = true;
    bool reportedNoHud_ = false;
};

}  // namespace game

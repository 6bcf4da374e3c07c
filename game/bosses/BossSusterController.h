#pragma once
// The Suster: a boss that jumps between bed spots and runs a fixed cycle of three attacks chosen
// by counters: jump-and-throw knives, eight directions (copies rise in a shrinking deadly ring
// while shooters fire), and the bomb set-up (a leap, a landing burst of knives, rings of
// obstacles and a bomb the player can set off). Only that bomb hurts it: the scene binds the
// bomb's explosion to GettingExplosion.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/bosses/BaseBossController.h"
#include "game/bosses/SusterPhaseSetting.h"

namespace game {

namespace Velkarino {
class BossSusterEvent;
}
class HOSTILEShooter;

class BossSusterController : public BaseBossController {
public:
    static constexpr float kBombDamage = 34.0f;
    // Animation states of the model; the phase names its own throw state.
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kJumpState = "Jump";
    static constexpr const char* kSpawn8DirState = "Spawn 8 Dir";
    static constexpr const char* kSetupBombState = "Setup Bomb";
    static constexpr const char* kLandBombState = "Land Suster Bomb";
    static constexpr const char* kHitState = "Hit";
    static constexpr const char* kDeathState = "Death";
    // States of the copies in the ring.
    static constexpr const char* kCopyWalkState = "Walk";
    static constexpr const char* kCopyIdleState = "Idle";

    // --- fields, in declaration order; designer ones are set by the scene's builder ---
    std::vector<SusterPhaseSetting> phaseSettings;
    engine::Ref<Velkarino::BossSusterEvent> susterEvent;  // the knife relay on the model
    const SusterPhaseSetting* activePhaseSettings = nullptr;
    int jumpThrowKnifeAttackDoneAmount = 0;  // since the last eight-direction attack
    int attack8DirKnifeDoneAmount = 0;       // since the last bomb
    int attack8DirKnifeDoneNeeded = 0;       // drawn as each phase is applied
    int jumpThrowKnifeAttackDoneNeeded = 0;  // drawn as each phase is applied
    std::vector<const engine::AudioClip*> jumpSfxs;
    std::vector<const engine::AudioClip*> effortVoiceSfxs;
    const engine::AudioClip* landingBombSfx = nullptr;
    const engine::AudioClip* laughVoice1Sfx = nullptr;
    const engine::AudioClip* hurtVoiceSfx = nullptr;
    const engine::AudioClip* deathVoiceSfx = nullptr;
    const engine::AudioClip* throwKnifeSfx = nullptr;  // played by the relay at each throw
    engine::Ref<engine::ParticleEffect> bodyTrailVfx;
    std::vector<engine::Ref<engine::GameObject>> bedSpotPoints;
    engine::Ref<engine::GameObject> currentMovingPoint;  // where the last bed jump went
    engine::Vec2 jumpThrowKnifeAmount{0.0f, 0.0f};
    int currentjumpThrowKnifeAmount = 0;
    int jumpThrowKnifeAmountNeeded = 0;
    engine::Vec2 throwKnifeAmount{0.0f, 0.0f};
    engine::Vec2 throwKnifeDelay{0.0f, 0.0f};  // cut to whole seconds
    int throwKnifeAmountNeeded = 0;
    std::string currentThrowKnifeAnim;
    float jumpBedSpeed = 0.0f;  // seconds per bed jump
    float jumpBedHeight = 0.0f;
    float defaultSizeDeathWall8Dir = 1.0f;
    float sizeDeathWall8Dir = 1.0f;
    float speedShrinkDeathWall8Dir = 0.0f;  // seconds
    engine::Ref<engine::GameObject> deathWall8Dir;
    engine::Ref<engine::GameObject> shooterParent;
    engine::Ref<engine::GameObject> attack8DirKnifeParent;
    int shooterAmount = 0;
    engine::Vec2 attack8DirDuration{0.0f, 0.0f};
    engine::Vec2 attack8DirKnifeSpawnDelay{0.0f, 0.0f};
    std::vector<engine::Ref<HOSTILEShooter>> hostileShooters;  // in firing order
    std::vector<engine::Ref<engine::Animator>> susterAnims;    // the copies in the ring
    engine::Ref<engine::GameObject> susterParent;
    engine::Ref<engine::GameObject> targetJumpBomb;
    engine::Ref<engine::GameObject> targetLandingBomb;
    engine::Ref<engine::GameObject> bombSpot;
    float jumpDuration = 0.0f;
    float delayBeforeLanding = 0.0f;
    float landingDuration = 0.0f;
    engine::Prefab bombInteract;
    int landingAoeKnifeAmount = 0;
    engine::Ref<engine::GameObject> landingAoeKnifeParent;
    engine::Ref<engine::GameObject> circularObstacleParent;
    std::vector<engine::Ref<engine::GameObject>> landingAoeKnife;
    std::vector<engine::Ref<engine::GameObject>> circularObstacles;  // innermost first
    int circularObstacleLayerAmount = 0;

    // --- overrides, in the base's slot order ---
    void OnFirstFrame() override;
    void OnGetHit() override;
    void OnDead() override;
    void OnAttack() override;
    void OnIdle() override;
    void IdleAction() override;
    void OnBaseChangePhase() override;

protected:
    void SetBossSetting(PhaseSetting& phaseSetting) override;

public:
    void AttackJumpAndThrowKnife();
    void AttackSpawnDirectionalObstacle();
    void AttackSetupBomb();
    // The bomb went off: it costs the boss kBombDamage, then it jumps back to a bed.
    void GettingExplosion();
    void GetAllSusterAnim();

private:
    void JumpToBed();
    engine::GameObject* DrawNextBedSpot() const;  // nullptr: no spot other than the last
    void LandOnBed();
    engine::Routine ThrowKnivesRoutine();
    engine::Routine EightDirectionsRoutine();
    void RingShrunk();
    engine::Routine EightDirectionsFireRoutine();
    void ReachedBombLeapTop();
    engine::Routine BombLeapTopRoutine();
    void LandedFromBombLeap();
    engine::Routine BombLandingRoutine();
    engine::Routine RecoveryRoutine();
    void RecoveryLanded();

    void PlayState(const char* state);
    void CrossFadeState(const char* state, float normalizedDuration);
    void PlaySfx(const engine::AudioClip* clip);
    void PlayRandomSfx(const std::vector<const engine::AudioClip*>& clips);
    void PlayTrail();
    void FaceTarget();
    // Switches every object off, then the first `amount` on; an amount past the array is cut
    // to its length (logged with `what`).
    void SwitchFirst(std::vector<engine::Ref<engine::GameObject>>& objects, int amount, const char* what);
    void StartShooters();
};

}  // namespace game

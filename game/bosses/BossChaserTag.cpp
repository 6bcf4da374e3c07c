/*
 * Connects one chasing ghost to the chase level's manager and strips it down when the chase ends.
 * Creation caches the ghost's components, the first frame adds it to the manager's ghostChasers
 * list, and OnDeath uses those cached references to show the death before destroying four of them.
 */
#include "game/bosses/BossChaserTag.h"

#include "engine/core/Objects.h"
#include "engine/support/Format.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/bosses/LevelBossSchoolManager.h"
#include "game/services/AudioManager.h"

namespace game {

void BossChaserTag::OnCreate() {
    agent = GetComponent<engine::NavAgent>();
    damageObject = GetComponent<DamageObject>();
    baseTrigger = GetComponent<BaseTrigger>();
    chasingGhost = GetComponent<ChasingGhost>();
    animator = GetComponentInChildren<engine::Animator>();
    audioSource = GetComponent<engine::AudioSource>();
}

void BossChaserTag::OnFirstFrame() {
    if (LevelBossSchoolManager* manager = LevelBossSchoolManager::Instance.Get()) {
        manager->ghostChasers.emplace_back(this);
    } else {
        engine::Log::Warning("BossChaserTag on \"" + gameObject().name + "\": no chase manager to register with");
    }
}

void BossChaserTag::OnDeath() {
    const LevelBossSchoolManager* manager = LevelBossSchoolManager::Instance.Get();
    if (engine::Animator* a = animator.Get()) {
        // The controller is swapped before the cross-fade because the death states are looked up
        // by name in it.
        if (manager != nullptr && manager->animController != nullptr) a->SetController(manager->animController);
        // The upper bound is exclusive, hence the + 1: with three states the call is Range(1, 4),
        // which yields 1, 2 or 3.
        const int pick = engine::Random::Range(1, kDeadStateCount + 1);
        a->CrossFade(engine::Format(kDeadStateFormat, pick), kDeathCrossFade);
    }
    // A ghost without start-chase clips dies silently.
    if (ChasingGhost* ghost = chasingGhost.Get(); ghost != nullptr && !ghost->sfxsOnStartChasing.empty()) {
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->PlayRandomSound(ghost->sfxsOnStartChasing, audioSource.Get());
    }
    // Only components go, so the object keeps its model and animator. This comes after the sound
    // because the clips are read from chasingGhost.
    if (agent) engine::Destroy(agent.Get());
    if (damageObject) engine::Destroy(damageObject.Get());
    if (chasingGhost) engine::Destroy(chasingGhost.Get());
    if (baseTrigger) engine::Destroy(baseTrigger.Get());
}

}  // namespace game

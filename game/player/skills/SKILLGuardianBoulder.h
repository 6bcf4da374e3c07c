#pragma once
// Guardian Boulder: rock armour that holds damage off for performTime while the player stands
// still. Uses may overlap: the armour, the movement lock and the god mode hold end with the
// last running use, and a god mode granted elsewhere stays. A use cut off (the player hidden
// or destroyed) ends at once.
#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/player/skills/SKILLBase.h"

namespace game {

class PlayerHealth;
class PlayerMovement;
class PlayerAnimator;

class SKILLGuardianBoulder : public SKILLBase {
public:
    static constexpr const char* kArmourState = "Guardian Boulder";

    float performTime = 0.5f;  // seconds of game time the armour lasts
    const engine::AudioClip* skillSfx = nullptr;   // as the armour comes and as it goes
    engine::Ref<engine::ParticleEffect> skillVfx;  // at the end of every use, with the sound
    engine::Ref<engine::GameObject> rockGauntlet;
    engine::Ref<engine::GameObject> rockArmor;
    // The hub's parts, taken on the first frame.
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<PlayerAnimator> playerAnimator;

    void OnFirstFrame() override;
    void OnUnlockedSkill() override;
    void OnDeactivateSkill() override;
    void SkillLogic() override;
    // The armour for performTime; started by each use.
    engine::Routine PerformCor();

    // Uses whose armour has not ended yet.
    int RunningUses() const { return runningUses_; }

protected:
    void EndCutOffUses() override;

private:
    void TakeHubParts();
    void PutOnArmour();
    // The end of one use: its log line and sound, then the armour off.
    void EndUse();
    void TakeOffArmour();

    int runningUses_ = 0;
    bool movementWasOn_ = false;  // what the first running use found
};

}  // namespace game

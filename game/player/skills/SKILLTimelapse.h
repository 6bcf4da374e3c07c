#pragma once
// Chrono Flash: sends the player back to where it stood up to recordingDuration ago. While
// active it records the player's place at every advance of game time (so a pause adds
// nothing) and keeps a marker on the oldest place it holds; a use freezes the player for
// rewindDelay, then puts it there. All of it runs on game time and never sets the time scale.
// A flash cut off before its jump (the player hidden or destroyed) jumps and unfreezes at once,
// so the player never comes back frozen.
#include <deque>

#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/player/skills/RecordedPosition.h"
#include "game/player/skills/SKILLBase.h"

namespace engine {
class CharacterController;
}

namespace game {

class PlayerManager;

class SKILLTimelapse : public SKILLBase {
public:
    float rewindDelay = 0.5f;             // seconds of game time from the flash to the jump back
    engine::Vec3 vfxPosOffset{0.0f};      // of both portals from their places
    engine::Ref<engine::GameObject> timelapseIndicator;  // stands where a use would send the player
    engine::Ref<engine::GameObject> timelapseTrailIndicator;
    engine::Ref<engine::ParticleEffect> timelapsePortalVfx1;  // at the start
    engine::Ref<engine::ParticleEffect> timelapsePortalVfx2;  // at the target
    engine::Ref<engine::ParticleEffect> timelapseTrailVfx;
    const engine::AudioClip* timelapseSfx = nullptr;
    engine::Ref<engine::CharacterController> characterController;  // found at creation
    engine::Ref<PlayerManager> playerManager;                      // found at creation
    std::deque<RecordedPosition> positionHistory;                  // oldest first
    float recordingDuration = 3.0f;  // seconds of game time the history reaches back

    void OnCreate() override;
    // The marker and the portals leave the player's hierarchy, keeping their places.
    void OnFirstFrame() override;
    void OnActivateSkill() override;
    void OnDeactivateSkill() override;
    void SkillLogic() override;
    void Tick() override;
    void LateTick() override;

    // Appends the player's place, once per moment of game time.
    void RecordPlayerPosition();
    // Drops the entries older than recordingDuration.
    void RemoveOldPositions();

protected:
    void EndCutOffUses() override;

private:
    bool Recording() const;
    engine::Routine RewindRoutine();
    // The end of a flash: the player at target, unfrozen.
    void JumpBack(const engine::Vec3& target);

    int rewindsRunning_ = 0;           // frozen, waiting to jump
    engine::Vec3 lastTarget_{0.0f};    // where the newest of them goes
};

}  // namespace game

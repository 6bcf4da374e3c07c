/*
 * Keeps a sliding history of the player's positions and sends the player back to the oldest one on
 * use. Tick appends the current place and trims the history, and LateTick puts the marker on the
 * front entry. SkillLogic starts a routine that freezes the player, waits and ends in JumpBack. A
 * cut-off stops the waiting routines and calls JumpBack itself.
 */
#include "game/player/skills/SKILLTimelapse.h"

#include "engine/core/Objects.h"
#include "engine/physics/CharacterController.h"
#include "engine/support/Time.h"
#include "game/player/ObjectVisibility.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"

namespace game {
namespace {

void Detach(engine::Transform* t) {
    if (t != nullptr) t->SetParent(nullptr, true);
}

void PlayAt(const engine::Ref<engine::ParticleEffect>& effect, const engine::Vec3& where) {
    engine::ParticleEffect* vfx = effect.Get();
    if (vfx == nullptr) return;
    vfx->transform().SetPosition(where);
    vfx->Play();
}

}  // namespace

void SKILLTimelapse::OnCreate() {
    characterController = GetComponent<engine::CharacterController>();
    playerManager = GetComponent<PlayerManager>();
}

void SKILLTimelapse::OnFirstFrame() {
    // As children, the marker and portals would be carried along with the player instead of
    // standing at a past place.
    if (engine::GameObject* marker = timelapseIndicator.Get()) Detach(&marker->transform());
    for (const auto* portal : {&timelapsePortalVfx1, &timelapsePortalVfx2})
        if (engine::ParticleEffect* vfx = portal->Get()) Detach(&vfx->transform());
}

void SKILLTimelapse::OnActivateSkill() {
    SKILLBase::OnActivateSkill();
    SetVisible(timelapseIndicator, true);
    SetVisible(timelapseTrailIndicator, true);
}

void SKILLTimelapse::OnDeactivateSkill() {
    SetVisible(timelapseIndicator, false);
    SetVisible(timelapseTrailIndicator, false);
    SKILLBase::OnDeactivateSkill();
}

bool SKILLTimelapse::Recording() const {
    const PlayerManager* hub = playerManager.Get();
    // Without a PlayerManager the player counts as alive. While this is false the history is
    // neither extended nor trimmed; outdated entries go at the next Tick that records.
    return isUsed && !(hub != nullptr && hub->IsPlayerDead());
}

void SKILLTimelapse::Tick() {
    if (!Recording()) return;
    RecordPlayerPosition();
    RemoveOldPositions();
}

void SKILLTimelapse::LateTick() {
    if (!Recording() || positionHistory.empty()) return;
    if (engine::GameObject* marker = timelapseIndicator.Get())
        marker->transform().SetPosition(positionHistory.front().position);
}

void SKILLTimelapse::RecordPlayerPosition() {
    // Timestamps in the history strictly increase, which lets RemoveOldPositions look at the front
    // alone.
    const double now = engine::Time::time;
    // Game time that stands still (a pause) brings no new moment to record.
    if (!positionHistory.empty() && !(now > positionHistory.back().timestamp)) return;
    positionHistory.push_back({transform().position(), now});
}

void SKILLTimelapse::RemoveOldPositions() {
    const double now = engine::Time::time;
    // With the default 3 seconds and the time at 10.0, an entry from 6.9 goes and one from 7.0
    // stays. The loop can stop at the first entry young enough, since those behind it are newer.
    while (!positionHistory.empty() && now - positionHistory.front().timestamp > recordingDuration)
        positionHistory.pop_front();
}

void SKILLTimelapse::SkillLogic() {
    if (!Recording()) return;
    engine::StartRoutine(*this, RewindRoutine());
}

engine::Routine SKILLTimelapse::RewindRoutine() {
    // Leaves before the freeze and the count, so there is nothing to undo.
    if (positionHistory.empty()) co_return;
    const engine::GameObject* marker = timelapseIndicator.Get();
    // Fixed before the wait, because Tick goes on trimming meanwhile: after 0.5 seconds the front
    // entry may be a later place.
    const engine::Vec3 target = marker != nullptr ? marker->transform().position() : positionHistory.front().position;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(timelapseSfx);
    if (PlayerManager* hub = playerManager.Get()) hub->FreezePlayer(true);
    ++rewindsRunning_;
    // The routine's own target is a local that EndCutOffUses cannot reach, so a copy is kept; an
    // overlapping flash overwrites it.
    lastTarget_ = target;
    if (engine::ParticleEffect* trail = timelapseTrailVfx.Get()) trail->Play();
    PlayAt(timelapsePortalVfx1, transform().position() + vfxPosOffset);
    PlayAt(timelapsePortalVfx2, target + vfxPosOffset);

    co_await engine::WaitSeconds{rewindDelay};
    --rewindsRunning_;
    JumpBack(target);
}

void SKILLTimelapse::JumpBack(const engine::Vec3& target) {
    engine::CharacterController* body = characterController.Get();
    // The controller is off while the transform is set, so it takes no part in the jump.
    if (body != nullptr) body->SetEnabled(false);
    transform().SetPosition(target);
    if (body != nullptr) body->SetEnabled(true);
    if (PlayerManager* hub = playerManager.Get()) hub->FreezePlayer(false);
}

void SKILLTimelapse::EndCutOffUses() {
    if (rewindsRunning_ == 0) return;
    engine::StopAllRoutines(*this);
    // The stopped routines can no longer lower the count, and one jump to the newest target stands
    // in for all of them.
    rewindsRunning_ = 0;
    JumpBack(lastTarget_);
}

}  // namespace game

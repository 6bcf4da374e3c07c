/*
 * Answers a shot with the shoot animation and the sound; a missing animator or audio source skips
 * only its own part.
 */
#include "game/hazards/SpiderWebShooter.h"

namespace game {

void SpiderWebShooter::OnCreate() { audioSource = GetComponent<engine::AudioSource>(); }

void SpiderWebShooter::OnShoot() {
    if (engine::Animator* a = animator.Get()) a->CrossFade(kShootState, kShootCrossFade);
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
}

}  // namespace game

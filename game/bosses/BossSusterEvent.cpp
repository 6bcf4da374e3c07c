/*
 * Throws one knife when an animation clip fires its ThrowKnife event. The handler checks what it
 * needs, plays the controller's throw sound, takes a knife from the pool and sends it from the
 * hand towards the target with a random turn. BossSusterController::SetBossSetting supplies the
 * template and empties the pool at a phase change.
 */
#include "game/bosses/BossSusterEvent.h"

#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/services/UtilityCode.h"

namespace game::Velkarino {

using engine::Log;

void BossSusterEvent::ThrowKnife() {
    const char* missing = nullptr;
    BossSusterController* suster = susterBossController.Get();
    engine::GameObject* pool = knifeParent.Get();
    engine::GameObject* hand = knifeSpawnPoint.Get();
    // An empty template would have the pool grow from nothing.
    if (!currentPhaseKnifeThrowTemplate) missing = "a knife template";
    else if (pool == nullptr) missing = "a knife pool";
    else if (hand == nullptr) missing = "a knife spawn point";
    else if (suster == nullptr) missing = "the Suster's controller";
    // Only the first gap found is reported, and the return comes before the sound, so a throw
    // refused here is silent.
    if (missing != nullptr) {
        Log::Error("ThrowKnife on \"" + gameObject().name + "\": no knife is thrown without " + missing);
        return;
    }

    if (engine::AudioSource* source = suster->audioSource.Get()) source->PlayOneShot(suster->throwKnifeSfx);
    // Filled in by PoolSpawn through the argument; starting from null lets the test below notice a
    // failed spawn.
    engine::GameObject* knife = nullptr;
    UtilityCode::PoolSpawn(currentPhaseKnifeThrowTemplate, pool->transform(), knife, 1);
    if (knife == nullptr) {
        Log::Error("ThrowKnife on \"" + gameObject().name + "\": the knife template built nothing");
        return;
    }
    knife->SetActive(true);
    engine::Transform& t = knife->transform();
    // Placed before aiming, because the direction to the target depends on where the knife is.
    t.SetPosition(hand->transform().position());
    const float offset = engine::Random::Range(spawnKnifeAngleOffset.x, spawnKnifeAngleOffset.y);
    if (engine::GameObject* target = suster->targetAttack.Get()) UtilityCode::LookAtYOnly(t, target->transform());
    else Log::Warning("ThrowKnife on \"" + gameObject().name + "\": no player to aim at");
    // Pitch and roll are zeroed so the knife stays level, and the offset turns it sideways: an aim
    // of 90 degrees with an offset of -10 gives 80.
    t.SetEulerAngles({0.0f, t.eulerAngles().y + offset, 0.0f});
}

const engine::AnimationEventTable& BossSusterEvent::AnimationEvents() const {
    // Built once and shared by all instances. The text must match the event name in the clip, and
    // the base's table is passed along as the parent.
    static const auto table = engine::AnimationEventTable::Of<BossSusterEvent>(
        {
            {"ThrowKnife", &BossSusterEvent::ThrowKnife},
        },
        &AnimationEvent::AnimationEvents());
    return table;
}

}  // namespace game::Velkarino

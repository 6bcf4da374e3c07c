/*
 * Lets scene events reach the shared AudioManager, which is looked up again on each call, so a
 * binding holds no pointer to it. Play3DSound bypasses the manager and uses the component's own
 * source.
 */
#include "game/services/CustomEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/services/AudioManager.h"

namespace game {
namespace {

// Null when no manager exists, with one warning per attempt; callers must check the result before
// use.
AudioManager* Service(const engine::Component& caller) {
    AudioManager* service = AudioManager::Instance.Get();
    if (service == nullptr) engine::Log::Warning("CustomEvent on \"" + caller.gameObject().name + "\": no AudioManager");
    return service;
}

}  // namespace

void CustomEvent::PlaySound(const engine::AudioClip* clip) {
    if (AudioManager* service = Service(*this)) service->PlaySound(clip);
}

void CustomEvent::Play3DSound(const engine::AudioClip* clip) {
    engine::AudioSource* source = audioSource.Get();
    if (source == nullptr) {
        engine::Log::Warning("CustomEvent on \"" + gameObject().name + "\" has no audio source for Play3DSound");
        return;
    }
    // Played as a one-shot, so the source's assigned clip is not replaced.
    source->PlayOneShot(clip);
}

void CustomEvent::ChangeMusic(const engine::AudioClip* clip) {
    if (AudioManager* service = Service(*this)) service->ChangeMusic(clip, 1.0f);
}

void CustomEvent::PlayPreviousMusic() {
    if (AudioManager* service = Service(*this)) service->PlayPreviousMusic();
}

void CustomEvent::DestroyComponent(engine::Component* component) {
    if (component == nullptr) return;
    engine::Destroy(component);
}

}  // namespace game

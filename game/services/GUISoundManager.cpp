/*
 * Routes the pointer events through PlayAudioClip, which shares one audio source among the sounds
 * and finds it lazily if an event arrives early.
 */
#include "game/services/GUISoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

namespace game {

void GUISoundManager::OnFirstFrame() { GUIAudioSource = GetComponent<engine::AudioSource>(); }

void GUISoundManager::PlayButtonOver() { PlayAudioClip(buttonEnter); }
void GUISoundManager::PlayButtonDown() { PlayAudioClip(buttonDown); }
void GUISoundManager::PlayButtonUp() { PlayAudioClip(buttonUp); }

void GUISoundManager::PlayAudioClip(const engine::AudioClip* clip) {
    // A pointer event can come before the first frame; look the source up then.
    if (!GUIAudioSource) GUIAudioSource = GetComponent<engine::AudioSource>();
    engine::AudioSource* source = GUIAudioSource.Get();
    if (source == nullptr) {
        engine::Log::Warning("GUISoundManager on \"" + gameObject().name + "\" has no audio source");
        return;
    }
    // The clip is assigned even when null, so a sound left unset still replaces the previous clip.
    source->SetClip(clip);
    source->Play();
}

}  // namespace game

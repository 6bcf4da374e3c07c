#include "game/player/PlayerInteract.h"

#include "engine/physics/Physics.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizationManager.h"
#include "game/services/SettingManager.h"

namespace game {

namespace {

// A current object destroyed this frame already counts as none.
bool IsGone(const InteractableObject* object) {
    return object == nullptr || object->IsDestroyPending() || object->gameObject().IsDestroyPending();
}

}  // namespace

void PlayerInteract::Tick() {
    Search();
    if (engine::Input::GetKeyDown(interactKeyCode)) OnInteract();
}

void PlayerInteract::Search() {
    const std::vector<engine::Collider*> found =
        engine::Physics::OverlapSphere(transform().position(), radiusInteract, interactableLayer);
    interactColliders.assign(found.begin(), found.end());
    // The last interactable listed wins. Colliders that carry none clear the choice too: the
    // object last chosen may have left the layer after a once-only use, or the player's reach.
    InteractableObject* chosen = nullptr;
    for (engine::Collider* collider : found)
        if (auto* object = collider->GetComponent<InteractableObject>()) chosen = object;
    currentInteractObject = chosen;
}

void PlayerInteract::OnInteract() {
    InteractableObject* object = currentInteractObject.Get();
    if (IsGone(object)) return;
    const engine::AudioClip* sound = object->overrideInteractSfx != nullptr ? object->overrideInteractSfx : interactSfx;
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(sound);
    object->Interact();
}

void PlayerInteract::LateTick() {
    const SettingManager* settings = SettingManager::Instance.Get();
    const bool keyboard = settings != nullptr && settings->inputType == INPUT_TYPE::KEYBOARD;
    engine::GameObject* shown = (keyboard ? interactHotkeyUI : interactBtn).Get();
    const InteractableObject* object = currentInteractObject.Get();
    if (IsGone(object)) {
        if (shown != nullptr) shown->SetActive(false);
        return;
    }
    if (shown != nullptr) shown->SetActive(true);
    objNameString = object->ObjName();
    if (engine::Text* caption = interactBtnText.Get()) caption->text = objNameString;
    if (engine::Text* hint = interactText.Get())
        hint->text = LocalizationManager::GetLocString(hotkeyInteractLocString, hotkeyInteractFallback);
}

}  // namespace game

/*
 * Resolves an interactable's display name and raises its use event, retiring once-only objects
 * afterwards.
 */
#include "game/player/InteractableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/services/LocalizationManager.h"

namespace game {

void InteractableObject::OnFirstFrame() {
    if (objName.empty()) objName = gameObject().name;
}

std::string InteractableObject::ObjName() const { return LocalizationManager::GetLocString(objNameLoc, objName); }

void InteractableObject::Interact() {
    // The handle is taken before the event, because testing a member after the object's
    // destruction would read freed memory.
    const engine::Ref<InteractableObject> self = this;
    onInteract.Invoke();
    // A listener may have destroyed this object at once.
    if (!self) return;
    if (interactOnce) gameObject().layer = engine::LayerMask::kDefault;
}

}  // namespace game

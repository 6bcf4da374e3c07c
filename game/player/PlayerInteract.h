#pragma once
// Finds the usable object within reach every frame, shows its name on the use button (or the
// key hint on a keyboard), and uses it on the use key or a press of the button. What using
// means belongs to the object.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Text.h"
#include "game/core/records/LocText.h"
#include "game/player/InteractableObject.h"

namespace game {

class PlayerInteract : public engine::Component {
public:
    engine::Ref<InteractableObject> currentInteractObject;  // what a use would use now
    const engine::AudioClip* interactSfx = nullptr;         // unless the object has its own
    engine::KeyCode interactKeyCode = engine::KeyCode::E;
    float radiusInteract = 1.5f;  // around the player's position
    engine::LayerMask interactableLayer;
    engine::Ref<engine::GameObject> interactHotkeyUI;  // shown for the keyboard
    engine::Ref<engine::GameObject> interactBtn;       // shown for the on-screen controls
    std::vector<engine::Ref<engine::Collider>> interactColliders;  // found by the last search
    engine::Ref<engine::Text> interactText;
    engine::Ref<engine::Text> interactBtnText;
    LocText hotkeyInteractLocString;
    std::string hotkeyInteractFallback = "Tekan E";
    std::string objNameString;  // the name last shown

    // Search, then the use key.
    void Tick() override;
    // The hint of the current input type.
    void LateTick() override;

    // Uses the current object; nothing when there is none or it is gone.
    void OnInteract();

private:
    void Search();
};

}  // namespace game

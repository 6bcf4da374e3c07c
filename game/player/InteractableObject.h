#pragma once
// Something the player uses with the interact button: keys, levers, door use points, bombs,
// treasures, skill pickups. The player's interaction search finds it on the interactable
// layer, shows ObjName and calls Interact; scenes wire the object's purpose to onInteract.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/core/records/LocText.h"

namespace game {

class InteractableObject : public engine::Component {
public:
    std::string objName;  // fallback name; empty: the object's name, set on the first frame
    LocText objNameLoc;
    const engine::AudioClip* overrideInteractSfx = nullptr;  // played instead of the default sound
    engine::Event<> onInteract;
    bool interactOnce = true;  // leave the interactable layer after the first use

    void OnFirstFrame() override;

    // The localized name, else objName.
    std::string ObjName() const;

    // Raises onInteract; a once-only object then moves to the "Default" layer, where the
    // interaction search no longer finds it.
    virtual void Interact();
};

}  // namespace game

#pragma once
// A stand-alone on/off switch bound in scenes (not found by the interaction search).
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace game {

class OnOffLeverInteract : public engine::Component {
public:
    bool isOn = false;
    engine::Event<> onInteractOn;
    engine::Event<> onInteractOff;

    void Interact();
};

}  // namespace game

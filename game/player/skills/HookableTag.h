#pragma once
// Marks an object that a hook may catch. Scenes wire its two events to what the catch does
// (a bowl that starts to fly, a boss dragged into the wires).
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace game {

class HookableTag : public engine::Component {
public:
    engine::Event<> onHooked;          // a hook hit the object
    engine::Event<> onArriveAtHooker;  // the object reached the player, or the player reached it
    bool canBeHooked = true;           // false: the hook bounces off, though the hit is still reported

    void OnHooked() { onHooked.Invoke(); }
    void OnArriveAtHooker() { onArriveAtHooker.Invoke(); }
};

}  // namespace game

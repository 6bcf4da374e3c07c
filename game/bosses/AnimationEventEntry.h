#pragma once
// One designer-bound event of an animation relay, raised by the id a clip passes.
#include <string>

#include "engine/events/Event.h"

namespace game::Velkarino {

struct AnimationEventEntry {
    std::string animationEventId;
    engine::Event<> eventAction;
};

}  // namespace game::Velkarino

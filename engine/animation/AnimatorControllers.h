#pragma once
// The table of every animation state machine of the run, by name. Controllers live until the
// program ends, so animators hold plain pointers to them.
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimatorControllers {
public:
    // Checks the controller and stores it under its name. Faulty parts are logged and made safe:
    // a transition or condition naming an unknown state or parameter is dropped, a clip length
    // that is not above 0 becomes a short one, an event time is kept within 0 to 1, and a
    // transition with neither conditions nor an exit time waits for the end of its state.
    // A name registered again gets the new controller; animators holding the old one keep it.
    static const AnimatorController* Register(AnimatorController controller);
    // Null when no controller has that name.
    static const AnimatorController* Find(std::string_view name);
};

}  // namespace engine

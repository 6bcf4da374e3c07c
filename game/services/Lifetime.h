#pragma once
// Each time its object is switched on, it gives the object `lifetime` seconds, then switches
// it off (back to its pool) or destroys it. Switched off early by anyone else, the wait ends,
// so every showing gets one fresh full lifetime.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace game {

class Lifetime : public engine::Component {
public:
    float lifetime = 0.0f;  // seconds of game time
    bool deactivate = true;  // false: destroy instead

    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Routine LifetimeRoutine(float seconds);
    engine::RoutineHandle routine_;
};

}  // namespace game

#pragma once
// A bomb the player sets off: after its delay the explosion object and effect come on with a
// camera shake, and 0.3 s later the bomb is gone. What the blast hurts is wired in the scene
// to bombObject and onExplode.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "game/player/InteractableObject.h"

namespace game {

class InteractBomb : public InteractableObject {
public:
    static constexpr float kShakeIntensity = 4.0f;
    static constexpr float kShakeAmplitude = 4.0f;
    static constexpr float kShakeDuration = 1.0f;
    static constexpr float kBlastTime = 0.3f;  // how long the explosion object stays on

    engine::Ref<engine::GameObject> bombObject;  // the explosion
    engine::Ref<engine::GameObject> bombVfx;     // its effect; outlives the bomb
    float delayExplode = 0.0f;                   // seconds of game time
    engine::Event<> onExplode;

    void Interact() override;

private:
    engine::Routine ExplodeRoutine();
};

}  // namespace game

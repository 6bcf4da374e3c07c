#pragma once
// The Si Manis model's relay: its clips call the boss at the frame a rose leaves the hand
// ("ThrowRoseBullet", in "Throw Blood Rose") and at the splashes and the rise of each tide
// ("RaiseWaterTide1", "RaiseWaterTide2", "RaiseWaterTideLogic", in "Atk Water Tide").
#include "engine/core/Object.h"
#include "game/bosses/AnimationEvent.h"
#include "game/bosses/BossSiManisController.h"

namespace game {

class SiManisAnimationEvent : public Velkarino::AnimationEvent {
public:
    engine::Ref<BossSiManisController> siManisController;

    void ThrowRoseBullet();
    void RaiseWaterTide1();
    void RaiseWaterTide2();
    void RaiseWaterTideLogic();

    const engine::AnimationEventTable& AnimationEvents() const override;

private:
    // The controller, or null with one log line per call when the relay has none.
    BossSiManisController* Controller(const char* operation) const;
};

}  // namespace game

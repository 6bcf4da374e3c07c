/*
 * Relays animation events to the boss controller. The engine finds a handler by its event name in
 * the table from AnimationEvents; the handler asks Controller for the boss and forwards the call,
 * or drops it when there is none.
 */
#include "game/bosses/SiManisAnimationEvent.h"

#include <string>

#include "engine/support/Log.h"

namespace game {

// The operation name serves only the log line, which tells which clip event was lost.
BossSiManisController* SiManisAnimationEvent::Controller(const char* operation) const {
    BossSiManisController* boss = siManisController.Get();
    if (boss == nullptr)
        engine::Log::Error(std::string(operation) + " on \"" + gameObject().name + "\": no Si Manis controller to call");
    return boss;
}

void SiManisAnimationEvent::ThrowRoseBullet() {
    if (BossSiManisController* boss = Controller("ThrowRoseBullet")) boss->ThrowRoseBullet();
}

void SiManisAnimationEvent::RaiseWaterTide1() {
    if (BossSiManisController* boss = Controller("RaiseWaterTide1")) boss->RaiseWaterTide1();
}

void SiManisAnimationEvent::RaiseWaterTide2() {
    if (BossSiManisController* boss = Controller("RaiseWaterTide2")) boss->RaiseWaterTide2();
}

void SiManisAnimationEvent::RaiseWaterTideLogic() {
    if (BossSiManisController* boss = Controller("RaiseWaterTideLogic")) boss->RaiseWaterTideLogic();
}

// The strings must match the event names set in the clips, so renaming a method leaves its string
// alone. The table is built at the first call and then shared by every instance; the base class's
// table is passed in as its parent.
const engine::AnimationEventTable& SiManisAnimationEvent::AnimationEvents() const {
    static const auto table = engine::AnimationEventTable::Of<SiManisAnimationEvent>(
        {
            {"ThrowRoseBullet", &SiManisAnimationEvent::ThrowRoseBullet},
            {"RaiseWaterTide1", &SiManisAnimationEvent::RaiseWaterTide1},
            {"RaiseWaterTide2", &SiManisAnimationEvent::RaiseWaterTide2},
            {"RaiseWaterTideLogic", &SiManisAnimationEvent::RaiseWaterTideLogic},
        },
        &AnimationEvent::AnimationEvents());
    return table;
}

}  // namespace game

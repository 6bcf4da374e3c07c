#pragma once
// The hook's trigger volume: a hookable object it touches is reported to its skill. The two
// classes differ only in the skill they report to.
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/player/BaseTrigger.h"
#include "game/player/skills/HookableTag.h"
#include "game/player/skills/SKILLGrapplingHook.h"
#include "game/player/skills/SKILLHook.h"

namespace game {

class HookTrigger : public BaseTrigger {
public:
    engine::Ref<SKILLHook> skillHook;
    engine::Ref<HookableTag> currentHookedObj;  // the last hookable met

    void OnContactStay(engine::Collider& other) override;
};

class GrapplingHookTrigger : public BaseTrigger {
public:
    engine::Ref<SKILLGrapplingHook> skillGrapplingHook;
    engine::Ref<HookableTag> currentHookedObj;  // the last hookable met

    void OnContactStay(engine::Collider& other) override;
};

}  // namespace game

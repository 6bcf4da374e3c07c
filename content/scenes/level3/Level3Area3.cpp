/*
 * Makes the floor gap of level 3's third area deadly and gives the player's leap a landing point
 * past it. The player must already be built when BuildArea3() runs, as the target is written into
 * a component on the player.
 */
#include "content/scenes/level3/Level3Layout.h"
#include "content/scenes/level3/Level3Parts.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "game/hazards/DamageObject.h"
#include "game/player/skills/SKILLLeap.h"

namespace content::scenes::level3 {
namespace {

constexpr const char* kFallText = "You fell into the dark";

void BuildGapDeath(engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject("GapFall", parent);
    // The top is at y -1, below floor level, so a leap across the gap does not touch it; only a
    // fall does.
    const level::Bounds depth = level::AcrossCorridor(kGap.south, kGap.north, -kGapDepth, -1.0f);
    game::BaseTrigger* trigger = level::AddTriggerVolume(*go, depth, {level::kPlayerTag});
    auto* damage = go->AddComponent<game::DamageObject>();
    damage->hasOverrideDeathMsg = true;
    damage->overrideDeathMsg = kFallText;
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(damage, [damage](engine::Collider&) { damage->DamagePlayer(); }));
}

}  // namespace

void BuildArea3(game::AreaTag& area, const level::PlayerRig& player) {
    engine::GameObject* objects = area.dynamicObjParent.Get();
    BuildGapDeath(objects);
    engine::GameObject* target = engine::CreateObject("LeapTarget", objects);
    target->transform().SetPosition(kLeapTarget);
    // A player without the leap component is left as is; the target object is still made.
    if (auto* leap = player.player->GetComponent<game::SKILLLeap>()) leap->leapTargetPoint = target;
}

}  // namespace content::scenes::level3

/*
 * Builds the trials near the start: a volume that hurts the player, a zone that banks a carried
 * treasure, and a skill pickup. BuildStartTrials looks up the health and treasure components on
 * the player and hands each to the builder whose trigger calls it. The pickup needs neither, as it
 * carries its own skill record.
 */
#include "content/physics/Layers.h"
#include "content/scenes/Records.h"
#include "content/scenes/level/LevelBlocks.h"
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/records/SkillSo.h"
#include "game/player/InteractableObject.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerTreasureCollect.h"
#include "game/player/skills/UnlockSkillInteractableObject.h"

namespace content::scenes::level1 {
namespace {

// A 1-unit box standing on the floor at `foot`, on the interactable layer.
engine::GameObject* UsableBox(const char* name, const engine::Vec3& foot, bool solid, const char* material,
                              engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject(name, area);
    go->layer = layers::kInteractable;
    go->transform().SetPosition(foot);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // Raised by half the height: a 1-unit box centred at y 0.5 spans 0 to 1, so the object's own
    // origin stays on the floor at `foot`.
    box->center = {0.0f, 0.5f, 0.0f};
    // A box that is not solid becomes a trigger, so the player can walk into it; the skill pickup
    // is built that way.
    box->isTrigger = !solid;
    go->AddComponent<engine::MeshRenderer>()->material = material;
    return go;
}

void BuildKillVolume(game::PlayerHealth* health, engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("KillVolume", area);
    game::BaseTrigger* trigger = level::AddTriggerVolume(*go, kKillVolume, {level::kPlayerTag});
    // The volume already exists at this point, so without a health component it stays in the level
    // but does nothing on entry.
    if (health == nullptr) return;
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(health, [health](engine::Collider&) { health->TestTakeDamage(); }));
}

void BuildBankZone(game::PlayerTreasureCollect* carrier, engine::GameObject* area) {
    engine::GameObject* go = engine::CreateObject("BankZone", area);
    game::BaseTrigger* trigger = level::AddTriggerVolume(*go, kBankZone, {level::kPlayerTag});
    // As with the kill volume, a missing component leaves the zone in place with no listener.
    if (carrier == nullptr) return;
    trigger->onTriggerEnter.AddSceneListener(engine::WeakCallback(
        carrier, [carrier](engine::Collider&) { carrier->OnHitCheckpointWithTreasure(); }));
}

void BuildSkillPickup(engine::GameObject* area) {
    engine::GameObject* go = UsableBox("SkillPickup", kSkillPickup, false, "SkillOrb", area);
    auto* pickup = go->AddComponent<game::UnlockSkillInteractableObject>();
    pickup->skillSo = Rec<game::SkillSo>(kPickupSkill);
    // Shown by the skill's own name.
    if (pickup->skillSo != nullptr) {
        // Copied once while building. If the record is not found, both name fields keep their
        // defaults.
        pickup->objName = pickup->skillSo->name;
        pickup->objNameLoc = pickup->skillSo->nameLoc;
    }
}

}  // namespace

// player.player is dereferenced without a check, so the rig must already hold a built player.
void BuildStartTrials(const level::PlayerRig& player, engine::GameObject* area) {
    BuildKillVolume(player.player->GetComponent<game::PlayerHealth>(), area);
    auto* carrier = player.player->GetComponent<game::PlayerTreasureCollect>();
    BuildBankZone(carrier, area);
    BuildSkillPickup(area);
}

}  // namespace content::scenes::level1

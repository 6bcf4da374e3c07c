/*
 * Builds a one-line JSON snapshot of the player from the hub and the parts attached to it. The
 * movement fields are written first and AddActions appends the rest to the same object. Every key
 * is written each time, with null for a part that is missing, so readers can rely on a fixed set
 * of keys. The ordered JSON type keeps them in the order of writing.
 */
#include "app/PlayerReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/CharacterController.h"
#include "game/core/records/SkillSo.h"
#include "game/core/records/TreasureSo.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkill.h"
#include "game/player/PlayerTreasureCollect.h"

namespace app {

double RoundForReport(double value) {
    // Scales to hundredths, rounds and scales back: 1.239 becomes 123.9, then 124, then 1.24. A
    // value such as -0.004 rounds to -0, which compares equal to 0 and is replaced below.
    const double rounded = std::round(value * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;  // drops the sign of a negative zero
}

namespace {

// Has the JSON type itself so that both sides of the conditionals below agree in type.
const nlohmann::ordered_json kNone = nullptr;

// Health, skill, the object a use would use and the treasures carried; null for a part the
// player lacks.
void AddActions(nlohmann::ordered_json& j, const game::PlayerManager& hub) {
    const game::PlayerHealth* health = hub.Health();
    j["currentHealth"] = health != nullptr ? nlohmann::ordered_json(RoundForReport(health->CurrentHealth())) : kNone;
    j["isDead"] = health != nullptr ? nlohmann::ordered_json(health->IsDead()) : kNone;

    const game::PlayerSkill* skill = hub.playerSkill.Get();
    // A skill part with no skill chosen gives a null id, while its cooldown fields still carry
    // values.
    const game::SkillSo* active = skill != nullptr ? skill->currentPlayerSkill : nullptr;
    j["currentPlayerSkill"] = active != nullptr ? nlohmann::ordered_json(active->id) : kNone;
    j["skillIsCooldown"] = skill != nullptr ? nlohmann::ordered_json(skill->skillIsCooldown) : kNone;
    j["currentCdSkillTimer"] = skill != nullptr ? nlohmann::ordered_json(RoundForReport(skill->currentCdSkillTimer)) : kNone;

    const auto* interact = hub.GetComponent<game::PlayerInteract>();
    const game::InteractableObject* usable = interact != nullptr ? interact->currentInteractObject.Get() : nullptr;
    j["currentInteractObject"] = usable != nullptr ? nlohmann::ordered_json(usable->ObjName()) : kNone;

    // Made an array from the start, so a player who carries nothing reports [] and only a player
    // without the collecting part reports null.
    nlohmann::ordered_json carried = nlohmann::ordered_json::array();
    if (const game::PlayerTreasureCollect* treasure = hub.playerTreasure.Get())
        for (const game::TreasureSo* record : treasure->currentHoldTreasureSo) carried.push_back(record->id);
    j["currentHoldTreasureSo"] = hub.playerTreasure ? carried : kNone;
}

}  // namespace

std::optional<std::string> PlayerStateJson() {
    const game::PlayerManager* hub = game::PlayerManager::Instance.Get();
    // No player is not an error here; the caller decides how to say it.
    if (hub == nullptr) return std::nullopt;
    const engine::Transform& body = hub->transform();
    const engine::Vec3 p = body.position();
    double yaw = RoundForReport(body.eulerAngles().y);
    if (yaw >= 360.0) yaw = 0.0;  // 359.999 rounds up to a full turn

    nlohmann::ordered_json j;
    // Three numbers in braces become a JSON array in the order x, y, z.
    j["position"] = {RoundForReport(p.x), RoundForReport(p.y), RoundForReport(p.z)};
    j["yaw"] = yaw;
    const game::PlayerMovement* movement = hub->playerMovement.Get();
    j["isIdle"] = movement != nullptr ? nlohmann::ordered_json(movement->isIdle) : nlohmann::ordered_json(nullptr);
    j["freezePlayer"] = hub->freezePlayer;
    const engine::CharacterController* controller = hub->characterController.Get();
    j["isGrounded"] = controller != nullptr ? nlohmann::ordered_json(controller->isGrounded()) : nlohmann::ordered_json(nullptr);
    AddActions(j, *hub);
    // Without an indent argument dump writes no line breaks, which keeps the report on one line.
    return j.dump();
}

}  // namespace app

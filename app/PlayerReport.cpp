#include "app/PlayerReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/CharacterController.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"

namespace app {

double RoundForReport(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;  // drops the sign of a negative zero
}

std::optional<std::string> PlayerStateJson() {
    const game::PlayerManager* hub = game::PlayerManager::Instance.Get();
    if (hub == nullptr) return std::nullopt;
    const engine::Transform& body = hub->transform();
    const engine::Vec3 p = body.position();
    double yaw = RoundForReport(body.eulerAngles().y);
    if (yaw >= 360.0) yaw = 0.0;  // 359.999 rounds up to a full turn

    nlohmann::ordered_json j;
    j["position"] = {RoundForReport(p.x), RoundForReport(p.y), RoundForReport(p.z)};
    j["yaw"] = yaw;
    const game::PlayerMovement* movement = hub->playerMovement.Get();
    j["isIdle"] = movement != nullptr ? nlohmann::ordered_json(movement->isIdle) : nlohmann::ordered_json(nullptr);
    j["freezePlayer"] = hub->freezePlayer;
    const engine::CharacterController* controller = hub->characterController.Get();
    j["isGrounded"] = controller != nullptr ? nlohmann::ordered_json(controller->isGrounded()) : nlohmann::ordered_json(nullptr);
    return j.dump();
}

}  // namespace app

// Level 1's patrols: a saw sliding back and forth and a creature jumping from spot to spot in
// area 2, and a creature walking its beat in area 3. Each keeps to one side of the walking line,
// so none of its legs crosses it.
#include <string>
#include <vector>

#include "content/scenes/level/HazardParts.h"
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/hazards/DirectedMoveController.h"
#include "game/level/AreaTag.h"

namespace content::scenes::level1 {
namespace {

constexpr float kEastLane = 2.75f;
constexpr float kWestLane = -2.75f;
constexpr float kBodyHalfWidth = 0.3f;  // turned either way, a body stays 2.3 units or more off the line

struct PatrolSetup {
    const char* name;
    const char* material;
    std::vector<engine::Vec3> points;  // the first is where it stands at the start
    game::MovementType movement;
    game::PatrolType order;
    engine::Vec2 speed;  // units per second, drawn per leg
};

// The mover, its killing body and its points (siblings of the mover, so they stay put).
game::DirectedMoveController* BuildPatrol(const PatrolSetup& setup, engine::GameObject* area) {
    engine::GameObject* root = engine::CreateObject(setup.name, area);
    engine::GameObject* mover = engine::CreateObject(std::string(setup.name) + "Mover", root);
    const engine::Vec3 start = setup.points.front();
    mover->transform().SetPosition(start);
    if (setup.movement == game::MovementType::NAVMESH) mover->AddComponent<engine::NavAgent>()->stoppingDistance = 0.1f;

    engine::GameObject* body = engine::CreateObject(std::string(setup.name) + "Body", mover);
    body->AddComponent<engine::MeshRenderer>()->material = setup.material;
    const engine::Vec3 half{kBodyHalfWidth, 0.5f, kBodyHalfWidth};
    const engine::Vec3 centre = start + engine::Vec3{0.0f, 0.5f, 0.0f};
    level::AddKillingVolume(*body, {centre - half, centre + half}, "obstacle_spike");

    auto* patrol = mover->AddComponent<game::DirectedMoveController>();
    patrol->movementType = setup.movement;
    patrol->patrolType = setup.order;
    patrol->randomMovementSpeed = setup.speed;
    patrol->stoppingDistance = 0.1f;
    for (std::size_t i = 0; i < setup.points.size(); ++i) {
        engine::GameObject* point = engine::CreateObject(std::string(setup.name) + "Point" + std::to_string(i + 1), root);
        point->transform().SetPosition(setup.points[i]);
        patrol->patrolPoints.emplace_back(point);
    }
    return patrol;
}

}  // namespace

void BuildPatrols(const std::array<game::AreaTag*, level::kAreaCount>& areas) {
    engine::GameObject* area2 = areas[1]->dynamicObjParent.Get();
    engine::GameObject* area3 = areas[2]->dynamicObjParent.Get();

    BuildPatrol({"PatrolSaw2", "SawBlade", {{kEastLane, 0.0f, 40.0f}, {kEastLane, 0.0f, 44.0f}},
                 game::MovementType::TRANSLATE, game::PatrolType::SortOrder, {2.0f, 3.0f}},
                area2)
        ->lookAtTarget = false;

    game::DirectedMoveController* jumper =
        BuildPatrol({"PatrolJumper2", "CreatureHide", {{kWestLane, 0.0f, 50.0f}, {kWestLane, 0.0f, 53.0f}, {kWestLane, 0.0f, 56.0f}},
                     game::MovementType::JUMP, game::PatrolType::Random, {2.0f, 3.0f}},
                    area2);
    jumper->jumpPower = 1.2f;
    jumper->delayBetweenJump = {0.6f, 1.2f};
    jumper->delayStartMovement = 0.5f;

    BuildPatrol({"PatrolWalker3", "CreatureHide", {{kWestLane, 0.0f, 72.0f}, {kWestLane, 0.0f, 78.0f}},
                 game::MovementType::NAVMESH, game::PatrolType::SortOrder, {1.5f, 2.0f}},
                area3);
}

}  // namespace content::scenes::level1

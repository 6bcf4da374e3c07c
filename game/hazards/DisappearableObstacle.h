#pragma once
// A field of obstacles that vanish and do no harm while inside a hide box, and come back
// outside it. The layout is drawn once by the designer (SpawnObstacles); nothing lays it out
// again during play.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/support/Math.h"

namespace game {

class DisappearableObstacle : public engine::Component {
public:
    static constexpr const char* kObstacleTag = "Enemy";
    static constexpr const char* kHarmedTag = "Player";

    engine::Prefab obstacleTemplate;
    int numberOfObstacles = 10;
    engine::Ref<engine::GameObject> obstaclesParent;  // parent and centre of the field
    std::vector<engine::Collider*> insideColliders;   // in the hide box this frame
    std::vector<engine::Collider*> outisedColliders;  // the field's obstacles outside it this frame
    engine::Vec3 spawnAreaSize{10.0f, 2.0f, 10.0f};
    engine::Ref<engine::GameObject> hideBox;  // its position is the centre, its scale the size

    void Tick() override;

    void SpawnObstacles();
    void DeleteAllObstacles();

private:
    // Logged once per obstacle that lacks a collider, a renderer or a tag to change.
    void ReportBadObstacle(engine::GameObject& child, const char* what);
    std::vector<engine::Ref<engine::GameObject>> reported_;
};

}  // namespace game

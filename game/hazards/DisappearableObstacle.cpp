/*
 * Scatters obstacles under a parent, then in each tick sorts that parent's children by whether
 * their collider overlaps the hide box. The renderer's enabled flag doubles as the memory of the
 * last result, so renderer and trigger tag change only when an obstacle crosses the border.
 */
#include "game/hazards/DisappearableObstacle.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "game/player/BaseTrigger.h"

namespace game {

void DisappearableObstacle::DeleteAllObstacles() {
    engine::GameObject* parent = obstaclesParent.Get();
    if (parent == nullptr) return;
    // Works on a copy, because destroying a child changes the parent's own list.
    const std::vector<engine::Transform*> children = parent->transform().children();
    for (engine::Transform* child : children) engine::DestroyImmediate(&child->gameObject());
}

void DisappearableObstacle::SpawnObstacles() {
    // Runs before the check for a template, so a failed layout leaves an empty field and not the
    // old one.
    DeleteAllObstacles();
    engine::GameObject* parent = obstaclesParent.Get();
    if (parent == nullptr || !obstacleTemplate) {
        engine::Log::Warning("DisappearableObstacle on \"" + gameObject().name + "\": no obstaclesParent or template to lay out");
        return;
    }
    // Ranges run both ways from the centre: a size of 10, 2, 10 gives x and z from -5 to 5 and y
    // from -1 to 1.
    const engine::Vec3 half = spawnAreaSize * 0.5f;
    for (int i = 0; i < numberOfObstacles; ++i) {
        const engine::Vec3 local{engine::Random::Range(-half.x, half.x), engine::Random::Range(-half.y, half.y),
                                 engine::Random::Range(-half.z, half.z)};
        // The 1 in the fourth component lets the parent's position count, along with its rotation
        // and scale. Under a parent scaled by 2, a local x of 5 lies 10 units from the centre.
        const engine::Vec3 at = parent->transform().localToWorldMatrix() * engine::Vec4(local, 1.0f);
        const float yaw = engine::Random::Range(0.0f, 360.0f);
        engine::GameObject* obstacle =
            engine::Instantiate(obstacleTemplate, at, engine::QuatFromEuler({0.0f, yaw, 0.0f}), *gameObject().scene());
        if (obstacle == nullptr) continue;
        obstacle->transform().SetParent(&parent->transform(), true);
        obstacle->tag = kObstacleTag;
    }
}

void DisappearableObstacle::ReportBadObstacle(engine::GameObject& child, const char* what) {
    // Matches the object and not the text, so an obstacle with two defects is logged for the first
    // one found only.
    const auto known = std::find_if(reported_.begin(), reported_.end(),
                                    [&](const engine::Ref<engine::GameObject>& r) { return r.Get() == &child; });
    if (known != reported_.end()) return;
    reported_.emplace_back(&child);
    engine::Log::Warning("DisappearableObstacle on \"" + gameObject().name + "\": obstacle \"" + child.name +
                         "\" has no " + what);
}

void DisappearableObstacle::Tick() {
    const engine::GameObject* box = hideBox.Get();
    engine::GameObject* parent = obstaclesParent.Get();
    if (box == nullptr || parent == nullptr) return;
    // The box's scale is its full size and is halved here: a scale of 4 reaches 2 units to each
    // side.
    insideColliders = engine::Physics::OverlapBox(box->transform().position(), box->transform().localScale * 0.5f);
    outisedColliders.clear();
    const std::vector<engine::Transform*> children = parent->transform().children();
    for (engine::Transform* node : children) {
        engine::GameObject& child = node->gameObject();
        engine::Collider* collider = child.GetComponentInChildren<engine::Collider>(true);
        engine::Renderer* renderer = child.GetComponentInChildren<engine::Renderer>(true);
        if (collider == nullptr || renderer == nullptr) {
            ReportBadObstacle(child, collider == nullptr ? "collider" : "renderer");
            continue;
        }
        BaseTrigger* trigger = child.GetComponentInChildren<BaseTrigger>(true);
        // Only the one collider found above decides; further colliders on the same obstacle don't
        // count.
        const bool inside = std::find(insideColliders.begin(), insideColliders.end(), collider) != insideColliders.end();
        if (inside) {
            if (!renderer->enabled()) continue;
            renderer->SetEnabled(false);
            if (trigger != nullptr) {
                // The entry is blanked, not erased, so index 0 is still there to be written when
                // the obstacle comes out.
                if (trigger->tags.empty()) ReportBadObstacle(child, "tag to clear");
                else trigger->tags[0].clear();
            }
        } else {
            // An obstacle that has been outside from the start never enters this branch and keeps
            // the tags it came with.
            if (!renderer->enabled()) {
                renderer->SetEnabled(true);
                if (trigger != nullptr) {
                    if (trigger->tags.empty()) ReportBadObstacle(child, "tag to set");
                    else trigger->tags[0] = kHarmedTag;
                }
            }
            // Stands outside the test above, so the list holds every usable obstacle outside the
            // box, not just those that came out in this tick.
            outisedColliders.push_back(collider);
        }
    }
}

}  // namespace game

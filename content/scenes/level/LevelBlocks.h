#pragma once
// Building blocks of level scenes: solid boxes (floors, walls, doors), trigger volumes, and
// interactables that are used by walking into them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/support/Math.h"
#include "game/player/BaseTrigger.h"

namespace game {
class InteractableObject;
}  // namespace game

namespace content::scenes::level {

// An axis-aligned box from `min` to `max` (world units, feet of the player at y = 0).
struct Bounds {
    engine::Vec3 min;
    engine::Vec3 max;

    engine::Vec3 Center() const { return (min + max) * 0.5f; }
    engine::Vec3 Size() const { return max - min; }
};

// A drawn, solid box: it blocks the player and meets rays.
// An empty object at `position` (world units), under `parent` when one is given.
engine::GameObject* Placed(const std::string& name, const engine::Vec3& position, engine::GameObject* parent = nullptr);

engine::GameObject* SolidBox(const std::string& name, const Bounds& bounds, const std::string& material,
                             engine::GameObject* parent = nullptr);

// A trigger box on `go`, filling `bounds` (world units; `go` is put at their centre).
void AddTriggerBox(engine::GameObject& go, const Bounds& bounds);

// A trigger box and the trigger component that hears it, letting through colliders with `tags`.
template <class Trigger = game::BaseTrigger>
Trigger* AddTriggerVolume(engine::GameObject& go, const Bounds& bounds, std::vector<std::string> tags) {
    AddTriggerBox(go, bounds);
    auto* trigger = go.AddComponent<Trigger>();
    trigger->tags = std::move(tags);
    return trigger;
}

// Puts the interactable's object at the centre of `bounds` and gives it a trigger there that uses
// it when the player walks in (until the interact button reaches these levels).
game::BaseTrigger* UseOnWalkIn(game::InteractableObject& usable, const Bounds& bounds);

}  // namespace content::scenes::level

#pragma once
// A hazard's killing contact: a trigger on the object that lets the player through to a
// DamageObject, which deals the one killing hit.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/support/Math.h"
#include "game/hazards/DamageObject.h"

namespace content::scenes::level {

// A sphere trigger of `radius` around the object's origin (scaled with it).
game::DamageObject* AddKillingSphere(engine::GameObject& go, float radius);
// A box trigger of `size` centred on the object's origin (scaled and turned with it).
game::DamageObject* AddKillingBox(engine::GameObject& go, const engine::Vec3& size);
// A ring of `segments` killing boxes of `segmentSize` around the object's origin, at `radius` in
// its own units, so scaling the object widens or narrows the ring.
void AddKillingRing(engine::GameObject& go, float radius, int segments, const engine::Vec3& segmentSize);

// A pooled shot (a knife, a bullet): built switched off, it flies straight on at `speed` for
// `life` seconds and kills the player it meets.
engine::Prefab KillingShot(std::string name, float speed, float life);

}  // namespace content::scenes::level

#pragma once
// A designer's tool for laying copies of a template out in a ring, turning them to face the
// centre, and clearing them again. No game code calls it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace game {

class SpawnCircle : public engine::Component {
public:
    engine::Prefab templateObject;
    int jumlahObjek = 0;               // how many objects
    float spasiAntarObjek = 0.0f;      // kept for designers; nothing reads it
    float radiusLingkaran = 0.0f;      // the ring's radius
    engine::Ref<engine::GameObject> centerPoint;
    engine::Ref<engine::GameObject> parentObjekSpawn;  // parent of the copies

    // The first copy on the centre's +x side, the others following toward +z.
    void SpawnObjectsInCircle();
    void LookAtCenter();
    // Destroys every child of parentObjekSpawn at once.
    void DestroyAllChildren();

private:
    // The field's object, or null with a log line saying what the operation lacks.
    engine::GameObject* Needed(const engine::Ref<engine::GameObject>& field, const char* fieldName,
                               const char* operation) const;
};

}  // namespace game

/*
 * Lays copies of a template evenly around a centre on the horizontal plane, turns them toward it,
 * and removes them again. The operations keep no state of their own between calls: turning and
 * clearing act on whatever children the parent has at that moment, including ones not made here.
 * Spawning adds to those children, so running it twice leaves two rings unless the parent is
 * cleared in between.
 */
#include "game/services/SpawnCircle.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "game/services/UtilityCode.h"

namespace game {

engine::GameObject* SpawnCircle::Needed(const engine::Ref<engine::GameObject>& field, const char* fieldName,
                                        const char* operation) const {
    engine::GameObject* go = field.Get();
    if (go == nullptr)
        engine::Log::Warning("SpawnCircle on \"" + gameObject().name + "\": " + operation + " needs " + fieldName);
    return go;
}

void SpawnCircle::SpawnObjectsInCircle() {
    engine::GameObject* parent = Needed(parentObjekSpawn, "parentObjekSpawn", "SpawnObjectsInCircle");
    engine::GameObject* centerObject = Needed(centerPoint, "centerPoint", "SpawnObjectsInCircle");
    if (parent == nullptr || centerObject == nullptr) return;
    const engine::Vec3 center = centerObject->transform().position();
    for (int i = 0; i < jumlahObjek; ++i) {
        // With 4 objects the copies stand at 0, 90, 180 and 270 degrees, so with radius 2 the
        // second one is 2 units along +z from the centre. A count of zero or less never enters the
        // loop, so the division is never by zero.
        const float a = glm::radians(360.0f / static_cast<float>(jumlahObjek) * static_cast<float>(i));
        const engine::Vec3 at = center + engine::Vec3(std::cos(a) * radiusLingkaran, 0.0f, std::sin(a) * radiusLingkaran);
        engine::GameObject* copy = engine::Instantiate(templateObject, parent);
        if (copy == nullptr) continue;
        copy->transform().SetPosition(at);
        copy->SetActive(true);
    }
}

void SpawnCircle::LookAtCenter() {
    engine::GameObject* parent = Needed(parentObjekSpawn, "parentObjekSpawn", "LookAtCenter");
    engine::GameObject* centerObject = Needed(centerPoint, "centerPoint", "LookAtCenter");
    if (parent == nullptr || centerObject == nullptr) return;
    for (engine::Transform* child : parent->transform().children())
        UtilityCode::LookAtYOnly(*child, centerObject->transform());
}

void SpawnCircle::DestroyAllChildren() {
    engine::GameObject* parent = Needed(parentObjekSpawn, "parentObjekSpawn", "DestroyAllChildren");
    if (parent == nullptr) return;
    // Destroying a child changes the parent's child list, so the children are gathered first and
    // the loop runs over that separate list.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : parent->transform().children()) children.emplace_back(&child->gameObject());
    for (const auto& ref : children) engine::DestroyImmediate(ref.Get());
}

}  // namespace game

/*
 * Turns boxes given by world corners into placed objects, either solid or as triggers. An object
 * is put at the centre of its bounds and its collider gets their full extent: corners (-3, 0, 10)
 * and (3, 3, 12) give centre (0, 1.5, 11) and size (6, 3, 2).
 */
#include "content/scenes/level/LevelBlocks.h"

#include "content/physics/Layers.h"
#include "content/scenes/level/PlayerRig.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/InteractableObject.h"

namespace content::scenes::level {

engine::GameObject* Placed(const std::string& name, const engine::Vec3& position, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->transform().SetPosition(position);
    return go;
}

engine::GameObject* SolidBox(const std::string& name, const Bounds& bounds, const std::string& material,
                             engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject(name, parent);
    go->transform().SetPosition(bounds.Center());
    go->AddComponent<engine::BoxCollider>()->size = bounds.Size();
    go->AddComponent<engine::MeshRenderer>()->material = material;
    return go;
}

// The collider's size is in the object's own units, so it fills the bounds as long as the object
// and its parents are neither scaled nor turned.
void AddTriggerBox(engine::GameObject& go, const Bounds& bounds) {
    go.transform().SetPosition(bounds.Center());
    auto* volume = go.AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->size = bounds.Size();
}

// The usable object itself is moved, and its children go with it. Walking in calls Interact
// directly, without a button press.
game::BaseTrigger* UseOnWalkIn(game::InteractableObject& usable, const Bounds& bounds) {
    engine::GameObject& go = usable.gameObject();
    go.layer = layers::kInteractable;
    game::BaseTrigger* trigger = AddTriggerVolume(go, bounds, {kPlayerTag});
    trigger->onTriggerEnter.AddSceneListener(
        engine::WeakCallback(&usable, [&usable](engine::Collider&) { usable.Interact(); }));
    return trigger;
}

}  // namespace content::scenes::level

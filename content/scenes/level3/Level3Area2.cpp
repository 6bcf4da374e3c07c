/*
 * Builds the hidden bridge from two objects: a root that stays active and carries the trigger and
 * the UnseenObject, and a child with the mesh that starts switched off and is handed to the
 * UnseenObject as the model to reveal.
 */
#include "content/scenes/level3/Level3Layout.h"
#include "content/scenes/level3/Level3Parts.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/hazards/UnseenObject.h"

namespace content::scenes::level3 {

void BuildArea2(game::AreaTag& area) {
    engine::GameObject* bridge = engine::CreateObject("HiddenBridge", area.dynamicObjParent.Get());
    bridge->transform().SetPosition(kHiddenBridge);
    // A trigger, so the vision finds it without it standing in anyone's way.
    auto* box = bridge->AddComponent<engine::BoxCollider>();
    box->size = kHiddenBridgeSize;
    // Lifts the box by half its height, 0.2 * 0.5 = 0.1, so it spans y 0 to 0.2 above the object's
    // origin.
    box->center = {0.0f, kHiddenBridgeSize.y * 0.5f, 0.0f};
    box->isTrigger = true;
    engine::GameObject* model = engine::CreateObject("HiddenBridgeModel", bridge);
    model->AddComponent<engine::MeshRenderer>()->material = "BridgeSpirit";
    model->SetActive(false);
    bridge->AddComponent<game::UnseenObject>()->modelParent = model;
}

}  // namespace content::scenes::level3

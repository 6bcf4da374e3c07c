/*
 * Reveals a hidden object in either of two independent ways: by switching its model on, or by
 * moving its whole tree to the default layer. A reveal starts a routine that hides it again after
 * a fixed time, while a direct hide starts none and leaves waiting routines running.
 */
#include "game/hazards/UnseenObject.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/support/Log.h"

namespace game {

namespace {

// Recurses through the children, since a layer set on a parent object does not reach them by
// itself.
void SetLayerBelow(engine::Transform& node, int layer) {
    node.gameObject().layer = layer;
    for (engine::Transform* child : node.children()) SetLayerBelow(*child, layer);
}

}  // namespace

void UnseenObject::SetUnseenGo(bool unseen) {
    engine::GameObject* model = modelParent.Get();
    if (model == nullptr) {
        engine::Log::Warning("UnseenObject on \"" + gameObject().name + "\": no modelParent to show or hide");
        return;
    }
    model->SetActive(!unseen);
    // Reveals at 0 s and 1.5 s each start a routine, so the model hides at 2 s and is told to hide
    // again at 3.5 s.
    if (!unseen) engine::StartRoutine(*this, HideModelAfterReveal());
}

void UnseenObject::SetUnseenLayer(bool unseen) {
    PutTreeOnLayer(unseen ? kUnseenLayer : kDefaultLayer);
    if (!unseen) engine::StartRoutine(*this, UnseenLayerAfterReveal());
}

void UnseenObject::PutTreeOnLayer(const char* layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // A negative number means the name is unknown; the tree is then left untouched.
    if (layer < 0) {
        engine::Log::Warning("UnseenObject on \"" + gameObject().name + "\": no layer named \"" + layerName +
                             "\"; its layers stay");
        return;
    }
    SetLayerBelow(transform(), layer);
}

engine::Routine UnseenObject::HideModelAfterReveal() {
    co_await engine::WaitSeconds{kRevealSeconds};
    // The model is looked up again because it may have been destroyed during the wait.
    if (engine::GameObject* model = modelParent.Get()) model->SetActive(false);
}

engine::Routine UnseenObject::UnseenLayerAfterReveal() {
    co_await engine::WaitSeconds{kRevealSeconds};
    PutTreeOnLayer(kUnseenLayer);
}

}  // namespace game

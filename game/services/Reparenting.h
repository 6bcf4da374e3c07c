#pragma once
// Moving an object in the hierarchy at its first frame, keeping where it stands and faces.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Puts its object under `parent`; without one the object becomes a root object.
class SetParent : public engine::Component {
public:
    engine::Ref<engine::GameObject> parent;
    void OnFirstFrame() override;
};

// Takes its object out from under its parent: it becomes a root object of its scene.
class UnparentGO : public engine::Component {
public:
    void OnFirstFrame() override;
};

}  // namespace game

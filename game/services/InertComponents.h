#pragma once
// Components that scenes and templates carry without any behaviour: marks, stand-ins for
// editor-only tools, and a mesh-combining hook that does nothing in this build.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class JumpingMovement : public engine::Component {};

class EditorUtilityCode : public engine::Component {};

class CustomMeshCombine : public engine::Component {
public:
    engine::Ref<engine::Component> meshCombiner;
    // Bound in scenes; meshes are not combined here.
    void MeshBake() {}
};

// An empty plain class.
class T {};

}  // namespace game

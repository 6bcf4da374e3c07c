#pragma once
// The renderer of a mesh bent by a skeleton (characters): its mesh and material by asset name.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::string sharedMesh;  // asset name; empty for none
};

}  // namespace engine

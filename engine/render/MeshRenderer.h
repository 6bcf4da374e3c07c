#pragma once
// A rigid mesh's renderer: its material by asset name.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine

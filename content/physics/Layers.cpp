/*
 * Ties each of the demo game's collision layer numbers to its name in the engine's layer table,
 * using the header's constants.
 */
#include "content/physics/Layers.h"

#include "content/Content.h"
#include "engine/physics/LayerMask.h"

namespace content {

void RegisterLayers() {
    engine::LayerMask::SetLayerName(layers::kPlayer, layers::kPlayerName);
    engine::LayerMask::SetLayerName(layers::kInteractable, layers::kInteractableName);
    engine::LayerMask::SetLayerName(layers::kUnseen, layers::kUnseenName);
}

}  // namespace content

/*
 * Looks the advertising service up in the current world; without a world, gives null.
 */
#include "engine/ads/AdService.h"

#include "engine/core/World.h"

namespace engine {

AdService* AdService::Current() {
    World* world = World::TryCurrent();
    return world != nullptr ? world->GetSystem<AdService>() : nullptr;
}

}  // namespace engine

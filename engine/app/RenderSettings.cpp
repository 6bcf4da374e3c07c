/*
 * Finds or creates the settings object of the current world and changes its quality level after a
 * range check against qualityNames: with the three default names 0 to 2 pass, while -1 and 3 are
 * logged and refused.
 */
#include "engine/app/RenderSettings.h"

#include <memory>

#include "engine/support/Log.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    World& world = World::Current();
    if (auto* system = world.GetSystem<RenderSettings>()) return *system;
    return *world.AddSystem(std::make_unique<RenderSettings>());
}

bool RenderSettings::SetQualityLevel(int index) {
    if (index < 0 || index >= static_cast<int>(qualityNames.size())) {
        Log::Warning("RenderSettings: no quality level " + std::to_string(index) + "; level stays " +
                     std::to_string(qualityLevel_));
        return false;
    }
    qualityLevel_ = index;
    return true;
}

}  // namespace engine

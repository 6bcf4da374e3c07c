#pragma once
// What the renderer is told to do: the quality level (an index into the named levels), scene
// fog, and the main camera's shadows and post-processing. A headless run only keeps the state;
// a front end draws by it. Held by the world, so every world starts from the defaults:
//   engine::RenderSettings::Current().SetQualityLevel(1);
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class RenderSettings : public WorldSystem {
public:
    // The current world's settings, added to it when it has none yet.
    static RenderSettings& Current();

    // The quality levels, lowest first; designer data.
    std::vector<std::string> qualityNames{"Low", "Medium", "High"};

    int qualityLevel() const { return qualityLevel_; }
    // False (logged), leaving the level as it was, for an index outside qualityNames.
    bool SetQualityLevel(int index);

    bool fog = true;
    bool mainCameraShadows = true;
    bool mainCameraPostProcessing = true;

private:
    int qualityLevel_ = 1;
};

}  // namespace engine

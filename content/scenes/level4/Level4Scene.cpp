// "SCENE Level 4": level_4's one area of corridor from its checkpoint to the goal at z = 30.
#include <array>

#include "content/scenes/SceneNames.h"
#include "content/scenes/level/Corridor.h"
#include "engine/audio/AudioClip.h"

namespace content::scenes {
namespace {

constexpr int kLevel4AreaCount = 1;
constexpr std::array<level::CorridorArea, kLevel4AreaCount> kLevel4Areas = {{
    {"cp_l4_a1", "char_tov", nullptr},
}};

}  // namespace

void BuildLevel4Scene() {
    level::BuildCorridor(kLevel4AreaCount);
    level::BuildCorridorAreaList(kLevel4AreaCount);
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    level::BuildCorridorPlayer(canvas, {});
    level::BuildCorridorRun("level_4", kLevel4Areas, engine::AudioClips::Define("music_level_4", 130.0f));
}

}  // namespace content::scenes

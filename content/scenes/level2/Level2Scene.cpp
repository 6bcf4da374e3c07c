// "SCENE Level 2": level_2's corridor, its three areas and its goal.
#include "content/scenes/SceneNames.h"
#include "content/scenes/level/Corridor.h"
#include "content/scenes/level2/Level2Parts.h"
#include "content/scenes/level2/Level2Story.h"
#include "engine/audio/AudioClip.h"
#include "game/level/AreaTag.h"

namespace content::scenes {
namespace {

// One row for each area, in walking order: checkpoint, character and skill, with nullptr where no
// skill is handed out. The third row's grappling hook is what the post beyond area 3's pit is for.
constexpr level::CorridorAreas kLevel2Areas = {{
    {"cp_l2_a1", "char_dorek", nullptr},
    {"cp_l2_a2", "char_tov", "skill_flesh_hook"},
    {"cp_l2_a3", "char_selto", "skill_grappling_hook"},
}};

}  // namespace

void BuildLevel2Scene() {
    // The same kGap shapes the floor here and the pit in BuildArea3(), so the hole and its spikes
    // line up. The areas come before their content, which is built into them.
    const level::FloorGap gaps[] = {level2::kGap};
    level::BuildCorridor(level::kAreaCount, gaps);
    const auto areas = level::BuildCorridorAreas();
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    level::BuildCorridorPlayer(canvas, {});
    level2::BuildArea1(*areas[0]);
    level2::BuildArea2(*areas[1]);
    level2::BuildArea3(*areas[2]);
    level2::BuildTreasures(areas);
    level::BuildCorridorRun("level_2", kLevel2Areas, engine::AudioClips::Define("music_level_2", 140.0f));
}

}  // namespace content::scenes

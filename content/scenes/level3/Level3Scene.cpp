// "SCENE Level 3": level_3's corridor of four areas, one skill to each, and its goal.
#include <array>

#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "content/scenes/level/Corridor.h"
#include "content/scenes/level3/Level3Layout.h"
#include "content/scenes/level3/Level3Parts.h"
#include "content/scenes/level3/Level3Story.h"
#include "engine/audio/AudioClip.h"
#include "game/core/records/SkillSo.h"

namespace content::scenes {
namespace {

// One row for each area, in walking order. The array's size is kAreaCount, so an extra row does
// not compile, while a missing one would leave an empty entry at the end.
constexpr std::array<level::CorridorArea, level3::kAreaCount> kLevel3Areas = {{
    {"cp_l3_a1", "char_borvik", "skill_guardian_boulder"},
    {"cp_l3_a2", "char_jev", "skill_shaman_vision"},
    {"cp_l3_a3", "char_lumea", "skill_boink"},
    {"cp_l3_a4", "char_dorek", "skill_chrono_flash"},
}};

}  // namespace

void BuildLevel3Scene() {
    const level::FloorGap gaps[] = {level3::kGap};
    level::BuildCorridor(level3::kAreaCount, gaps);
    const auto areas = level::BuildCorridorAreaList(level3::kAreaCount);
    const level::LevelCanvas canvas = level::BuildLevelCanvas();
    level::PlayerActionSettings actions;
    // The player starts with the first area's skill, read from the table so that the two cannot
    // drift apart.
    actions.skill = Rec<game::SkillSo>(kLevel3Areas[0].skill);
    // The rig is kept because BuildArea3() writes the leap's target into the player, so the player
    // has to be built before that area.
    const level::PlayerRig player = level::BuildCorridorPlayer(canvas, actions);
    level3::BuildArea2(*areas[1]);
    level3::BuildArea3(*areas[2], player);
    level3::BuildStory(*areas[0]);
    level::BuildCorridorRun("level_3", kLevel3Areas, engine::AudioClips::Define("music_level_3", 160.0f));
}

}  // namespace content::scenes

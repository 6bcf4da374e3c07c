#pragma once
// The story of level 3's first area, on the walking line from the spawn (z = 0) to
// "Checkpoint2" (z = 30): a treasure within reach of the spawn, the hall cutscene loaded by
// walking across z = 5 to 7, and the hall dialogue started across z = 12 to 14.
#include "game/level/AreaTag.h"

namespace content::scenes::level3 {

inline constexpr const char* kHallCutsceneScene = "SCENE Cutscene Level 3";
inline constexpr int kHallCutsceneIndex = 43;

void BuildStory(game::AreaTag& area1);

// "SCENE Cutscene Level 3", loaded on top of the level.
void BuildHallCutsceneScene();

}  // namespace content::scenes::level3

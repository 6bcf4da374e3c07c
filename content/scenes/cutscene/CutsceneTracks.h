#pragma once
// A cutscene scene's timeline and skip button, bound to its hooks: the player, the HUD and the
// music go at 0 s and come back at `restoreAt`, the scene unloads itself at `unloadAt`, and
// "SkipCutscene" jumps once to the record's skip time.
#include <string>

#include "engine/core/GameObject.h"
#include "game/level/BaseCutscene.h"

namespace content::scenes::cutscene {

struct CutsceneTimes {
    float duration = 20.0f;
    float restoreAt = 19.5f;
    float unloadAt = 19.5f;
};

// The cutscene's object is left switched off so that callers can add tracks; switching it on
// plays it from the start.
game::BaseCutscene* BuildCutscene(const std::string& objectName, const std::string& recordId, const CutsceneTimes& times);

}  // namespace content::scenes::cutscene

#pragma once
// Starting an area of a level: the choice goes into the GameManager and its scene comes in
// behind a fade. The level selection screen and the console both start areas this way.
#include <cstdint>
#include <functional>
#include <string>

#include "game/core/Enums.h"

namespace game {

struct LevelSO;

// False (logged, with `why` set) when nothing starts: no GameManager, a scene switch or another
// area start already running, or a scene that is not built. `onSwitchRefused` runs when the switch cannot begin once
// the fade has covered the screen (something else took the scene flow meanwhile).
bool StartLevelArea(const LevelSO* level, std::int32_t areaIndex, const std::string& sceneName, LevelType levelType,
                    std::function<void()> onSwitchRefused, std::string* why = nullptr);

}  // namespace game

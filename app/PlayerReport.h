#pragma once
// The `player` line of `duskfall play`: the current scene's player as one line of JSON.
#include <optional>
#include <string>

namespace app {

// Position, yaw, idle, frozen and grounded of the player hub's object, then its health, skill,
// the object a use would use and the treasures it carries; none without a player.
std::optional<std::string> PlayerStateJson();

// A coordinate or angle as the reports print it: two decimals, never "-0.00".
double RoundForReport(double value);

}  // namespace app

#pragma once
// The chase ghosts' animator controllers: a floating loop while they hunt, and the death
// controller the chase manager gives them at the finish, with "Dead 1" to "Dead 3".

namespace content::scenes::chase {

inline constexpr const char* kGhostFloatController = "Chase Ghost";
inline constexpr const char* kGhostDeathController = "Chase Ghost Death";

}  // namespace content::scenes::chase

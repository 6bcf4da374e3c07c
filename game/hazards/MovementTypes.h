#pragma once
// How a patrol moves between its points, and in which order it visits them.
#include <cstdint>

namespace game {

enum class MovementType : std::int32_t { TRANSLATE = 0, NAVMESH = 1, JUMP = 2 };

enum class PatrolType : std::int32_t { SortOrder = 0, Random = 1 };

}  // namespace game

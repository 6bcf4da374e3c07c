#pragma once
// How the skin shop narrows and orders a character's skins. The numbers are designer data.
#include <cstdint>

namespace game {

enum class FilterType : std::int32_t { ALL = 0, OWNED = 1, NOT_OWNED = 2 };

// The names say the opposite of the order: LOW_RARITY puts the highest rarity first,
// HIGH_RARITY (and any other value) the lowest. Scenes and data use the names as they are.
enum class SortType : std::int32_t { LOW_RARITY = 0, HIGH_RARITY = 1 };

}  // namespace game

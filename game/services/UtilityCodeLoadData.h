#pragma once
// The typed load of a stored list with a default, one of the game's helpers.
#include <string>
#include <vector>

#include "engine/save/SaveFileRecords.h"

namespace game::UtilityCode {

// Loads the list stored under `key` (the given list when the key is absent, or holds something
// else: logged) and calls `action` on each element in order. The given list itself is left alone.
template <typename T, typename Action>
void LoadData(const std::vector<T>& list, const std::string& key, Action action) {
    const std::vector<T> loaded = engine::SaveFile::Load<std::vector<T>>(key, list);
    for (const T& element : loaded) action(element);
}

}  // namespace game::UtilityCode

/*
 * Appends records in listed order and indexes their ids by position, keeping the first of any
 * duplicates.
 */
#include "game/core/records/RecordDictionary.h"

namespace game {

bool RecordDictionary::Add(const BaseSo* record) {
    if (record == nullptr) return false;
    auto [it, added] = index_.try_emplace(record->id, items_.size());
    if (!added) return false;
    items_.push_back(record);
    return true;
}

}  // namespace game

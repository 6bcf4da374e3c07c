/*
 * Joins a fixed prefix, the record's name and a random tail, and writes the result into the
 * record.
 */
#include "game/services/RecordIds.h"

#include "game/services/UtilityCode.h"

namespace game {
namespace {

std::string NewId(const std::string& prefix, const std::string& name) {
    return prefix + name + "_" + UtilityCode::GetRandomString(kRecordIdRandomCharacters);
}

}  // namespace

// A repeated call replaces the id, and lists saved with the old one no longer match.
std::string GenerateId(CheckpointSo& checkpoint) {
    checkpoint.id = NewId("CHECKPOINT_ID_", checkpoint.name);
    return checkpoint.id;
}

std::string GenerateTreasureId(TreasureSo& treasure) {
    treasure.id = NewId("TREASURE_ID_", treasure.name);
    return treasure.id;
}

}  // namespace game

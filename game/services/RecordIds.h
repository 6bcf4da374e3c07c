#pragma once
// Ids for new records, made by the designers while authoring; the game never calls these. An
// id is the record's kind, its name and ten random characters from a to z and 0 to 9:
// "CHECKPOINT_ID_Gerbang_k3v9x0q2ma". Once made it stays in the record, so saved id lists
// stay valid.
#include <string>

#include "game/core/records/CheckpointSo.h"
#include "game/core/records/TreasureSo.h"

namespace game {

inline constexpr int kRecordIdRandomCharacters = 10;

// Gives the checkpoint a new id and returns it.
std::string GenerateId(CheckpointSo& checkpoint);
// Gives the treasure a new id and returns it.
std::string GenerateTreasureId(TreasureSo& treasure);

}  // namespace game

#pragma once
// The record classes a record file may hold, by name, and how to make and read each.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/records/RecordBase.h"

namespace game {

class RecordFieldReader;

struct RecordKind {
    std::string_view name;
    std::unique_ptr<RecordBase> (*make)();
    void (*visit)(RecordBase& record, RecordFieldReader& reader);
    const std::string& (*idOf)(const RecordBase& record);
};

const std::vector<RecordKind>& AllRecordKinds();
// None for a name that is no record class.
const RecordKind* FindRecordKind(std::string_view name);

}  // namespace game

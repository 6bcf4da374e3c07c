#pragma once
// Root of every record the database holds, so one store can keep every kind and a lookup
// can tell a record of the wrong kind. Records have no other virtual operations.

namespace game {

struct RecordBase {
    RecordBase() = default;
    RecordBase(const RecordBase&) = default;
    RecordBase(RecordBase&&) = default;
    RecordBase& operator=(const RecordBase&) = default;
    RecordBase& operator=(RecordBase&&) = default;
    virtual ~RecordBase() = default;
};

}  // namespace game

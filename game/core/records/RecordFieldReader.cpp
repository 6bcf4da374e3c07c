/*
 * Converts JSON values to record fields and resolves references by id. Value readers throw
 * RecordFieldError, which gains the field's name on its way out and makes the loader drop the
 * record. Reference problems in the link pass are only logged, because the record is already
 * stored by then.
 */
#include "game/core/records/RecordFieldReader.h"

#include <cmath>
#include <limits>

#include "engine/support/Log.h"

namespace game {
namespace {

using nlohmann::json;

[[noreturn]] void Expected(const std::string& what, const json& j) {
    throw RecordFieldError("expected " + what + ", got " + DescribeJsonType(j));
}

// Numbers written with a fraction, such as 3.0, are refused, not rounded.
std::int64_t ReadInteger(const json& j, std::int64_t lowest, std::int64_t highest) {
    if (!j.is_number_integer()) Expected("an integer", j);
    // Tested before the signed conversion, which would turn 18446744073709551615 into -1 and let
    // it pass the range check.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(highest))
        throw RecordFieldError("integer " + j.dump() + " is out of range");
    const std::int64_t value = j.get<std::int64_t>();
    if (value < lowest || value > highest) throw RecordFieldError("integer " + j.dump() + " is out of range");
    return value;
}

}  // namespace

std::string DescribeJsonType(const json& j) {
    if (j.is_structured()) return j.type_name();
    std::string text = j.dump();
    // 37 characters plus the dots make 40, so a long text cannot flood the log line.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(j.type_name()) + " " + text;
}

void ReadRecordValue(const json& j, std::string& out) {
    if (!j.is_string()) Expected("a text", j);
    out = j.get<std::string>();
}

void ReadRecordValue(const json& j, bool& out) {
    if (!j.is_boolean()) Expected("true or false", j);
    out = j.get<bool>();
}

void ReadRecordValue(const json& j, std::int32_t& out) {
    out = static_cast<std::int32_t>(
        ReadInteger(j, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void ReadRecordValue(const json& j, std::int64_t& out) {
    out = ReadInteger(j, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

void ReadRecordValue(const json& j, double& out) {
    if (!j.is_number()) Expected("a number", j);
    out = j.get<double>();
}

// Goes through double so that a value such as 1e39, which fits a double but not a float, is
// reported before the narrowing cast.
void ReadRecordValue(const json& j, float& out) {
    double value = 0.0;
    ReadRecordValue(j, value);
    if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw RecordFieldError("number " + j.dump() + " is out of range");
    out = static_cast<float>(value);
}

// The library's exception is translated here because ReadPlain catches only RecordFieldError when
// it adds the field name. The colour and localized text readers below do the same.
void ReadRecordValue(const json& j, FloatRange& out) {
    try {
        from_json(j, out);
    } catch (const json::exception&) {
        Expected("a range [min, max]", j);
    }
}

void ReadRecordValue(const json& j, Color32& out) {
    try {
        from_json(j, out);
    } catch (const json::exception&) {
        Expected("a colour \"#RRGGBBAA\"", j);
    }
}

void ReadRecordValue(const json& j, LocText& out) {
    try {
        from_json(j, out);
    } catch (const json::exception&) {
        Expected("a localized text {\"table\": .., \"key\": ..}", j);
    }
}

// Null counts as absent, so the field keeps the value it already has.
const json* RecordFieldReader::Lookup(const char* key) const {
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

// With path "lines[2]." and key "text" the error names 'lines[2].text'.
void RecordFieldReader::Fail(const char* key, const std::string& reason) const {
    throw RecordFieldError("field '" + FieldName(key) + "': " + reason);
}

void RecordFieldReader::Warn(const std::string& line) const {
    engine::Log::Warning("Records: " + site_.file + ": " + site_.record + ": " + line);
}

// Resolve casts the result to its type without a further check, relying on isWanted having
// accepted it. Existence is tested first because isWanted needs a record to look at.
const RecordBase* RecordFieldReader::ResolveAny(const std::string& field, const std::string& id,
                                                std::string_view wanted, bool (*isWanted)(const RecordBase&),
                                                std::string_view outcome) const {
    const RecordBase* found = database_->FindAny(id);
    if (found == nullptr) {
        Warn("field '" + field + "': no record '" + id + "'; " + std::string(outcome));
        return nullptr;
    }
    if (!isWanted(*found)) {
        Warn("field '" + field + "': '" + id + "' is a " + std::string(database_->KindOf(id)) + ", not a " +
             std::string(wanted) + "; " + std::string(outcome));
        return nullptr;
    }
    return found;
}

// One bad item throws, which costs the whole record. An empty text passes here, but the link pass
// finds no record under it and leaves it out.
void RecordFieldReader::CheckIds(const char* key, const json& value) const {
    if (!value.is_array()) Fail(key, "expected a list of record ids, got " + DescribeJsonType(value));
    for (std::size_t i = 0; i < value.size(); ++i)
        if (!value[i].is_string())
            Fail(key, "item " + std::to_string(i) + ": expected a record id, got " + DescribeJsonType(value[i]));
}

// The value pass only checks the form; the link pass rebuilds the dictionary from scratch, in JSON
// order.
void RecordFieldReader::ReadDictionary(const char* key, const json& value, RecordDictionary& field) {
    if (!Linking()) {
        CheckIds(key, value);
        return;
    }
    field = RecordDictionary{};
    if (!value.is_array()) return;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) continue;
        // The index is the position in the JSON list, which can differ from the position in the
        // dictionary once an entry is left out.
        const std::string name = FieldName(key) + "[" + std::to_string(i) + "]";
        const std::string& id = value[i].get_ref<const std::string&>();
        const BaseSo* record = Resolve<BaseSo>(name, id, "left out");
        // Add also returns false for null, so null is ruled out first; otherwise a missing record
        // would be reported as listed twice too.
        if (record != nullptr && !field.Add(record)) Warn("field '" + name + "': '" + id + "' is listed twice");
    }
}

// Call after the record has visited its fields, since the visits fill seen_. A key is noted even
// when its value is null, so it is not reported. Skipping the link pass avoids logging each key
// twice.
void RecordFieldReader::WarnUnknownKeys() const {
    if (Linking() || !object_.is_object()) return;
    for (const auto& [key, value] : object_.items()) {
        bool known = false;
        for (const auto& seen : seen_) known = known || seen == key;
        if (!known) Warn("unknown field '" + path_ + key + "' ignored");
    }
}

}  // namespace game

#pragma once
// Reads one record's fields from its JSON object as the record visits them. The loader runs
// it twice: the value pass fills every plain field and only checks that references are ids;
// the link pass touches nothing but references and resolves them against the database.
// A field of the wrong type throws RecordFieldError in the value pass; a reference that
// does not resolve is logged in the link pass and reads as none.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Enums.h"
#include "game/core/records/LocText.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/RecordDictionary.h"
#include "game/core/records/RecordValues.h"

namespace game {

class RecordFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plain values; each throws RecordFieldError with what was expected.
void ReadRecordValue(const nlohmann::json& j, std::string& out);
void ReadRecordValue(const nlohmann::json& j, bool& out);
void ReadRecordValue(const nlohmann::json& j, std::int32_t& out);
void ReadRecordValue(const nlohmann::json& j, std::int64_t& out);
void ReadRecordValue(const nlohmann::json& j, float& out);
void ReadRecordValue(const nlohmann::json& j, double& out);
void ReadRecordValue(const nlohmann::json& j, FloatRange& out);
void ReadRecordValue(const nlohmann::json& j, Color32& out);
void ReadRecordValue(const nlohmann::json& j, LocText& out);
std::string DescribeJsonType(const nlohmann::json& j);

// An enum is its value's name or its number; a number outside the named values is kept
// (readers range-check it), an unknown name is an error.
template <class E>
    requires std::is_enum_v<E>
void ReadRecordValue(const nlohmann::json& j, E& out) {
    if (j.is_string()) {
        const auto& name = j.get_ref<const std::string&>();
        auto value = ParseEnum<E>(name);
        if (!value) throw RecordFieldError("unknown " + std::string(EnumTypeName<E>()) + " '" + name + "'");
        out = *value;
        return;
    }
    std::int32_t number = 0;
    try {
        ReadRecordValue(j, number);
    } catch (const RecordFieldError&) {
        throw RecordFieldError("expected a " + std::string(EnumTypeName<E>()) + " name or number, got " +
                               DescribeJsonType(j));
    }
    out = static_cast<E>(number);
}

template <class T>
void ReadRecordValue(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) throw RecordFieldError("expected a list, got " + DescribeJsonType(j));
    out.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
        T value{};
        try {
            ReadRecordValue(j[i], value);
        } catch (const RecordFieldError& e) {
            throw RecordFieldError("item " + std::to_string(i) + ": " + e.what());
        }
        out.push_back(std::move(value));
    }
}

// Where a record is, for log lines.
struct RecordSite {
    std::string file;    // "levels.json"
    std::string record;  // "LevelSO 'level_1'"
};

class RecordFieldReader;

template <class T>
concept NestedRecord = std::is_class_v<T> && requires(RecordFieldReader& reader, T& record) {
    VisitFields(reader, record);
};

class RecordFieldReader {
public:
    // Value pass.
    RecordFieldReader(const nlohmann::json& object, const RecordSite& site, std::string path = {})
        : object_(object), site_(site), path_(std::move(path)) {}
    // Link pass.
    RecordFieldReader(const nlohmann::json& object, const RecordSite& site, const RecordDatabase& database,
                      std::string path = {})
        : object_(object), site_(site), database_(&database), path_(std::move(path)) {}

    bool Linking() const { return database_ != nullptr; }

    template <class T>
    void operator()(const char* key, T& field) {
        seen_.emplace_back(key);
        const nlohmann::json* value = Lookup(key);
        if (value == nullptr) return;
        if constexpr (std::is_pointer_v<T>) {
            ReadReference(key, *value, field);
        } else if constexpr (std::is_same_v<T, RecordDictionary>) {
            ReadDictionary(key, *value, field);
        } else if constexpr (NestedRecord<T>) {
            ReadNested(key, *value, field);
        } else if constexpr (IsVector<T>::value) {
            using Item = typename T::value_type;
            if constexpr (std::is_pointer_v<Item>)
                ReadReferenceList(key, *value, field);
            else if constexpr (NestedRecord<Item>)
                ReadNestedList(key, *value, field);
            else
                ReadPlain(key, *value, field);
        } else {
            ReadPlain(key, *value, field);
        }
    }

    // Value pass: logs each key of the object that no field read (a misspelt field).
    void WarnUnknownKeys() const;

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    // The field's JSON, or none when it is absent or null.
    const nlohmann::json* Lookup(const char* key) const;
    std::string FieldName(const char* key) const { return path_ + key; }
    [[noreturn]] void Fail(const char* key, const std::string& reason) const;
    void Warn(const std::string& line) const;
    // Link pass: the record under `id`, logged and none when missing or of another kind.
    // `outcome` ends the log line: what the field holds instead.
    const RecordBase* ResolveAny(const std::string& field, const std::string& id, std::string_view wanted,
                                 bool (*isWanted)(const RecordBase&), std::string_view outcome) const;
    void CheckIds(const char* key, const nlohmann::json& value) const;

    template <class T>
    void ReadPlain(const char* key, const nlohmann::json& value, T& field) {
        if (Linking()) return;
        try {
            ReadRecordValue(value, field);
        } catch (const RecordFieldError& e) {
            Fail(key, e.what());
        }
    }

    template <class T>
    const T* Resolve(const std::string& field, const std::string& id, std::string_view outcome) const {
        return static_cast<const T*>(ResolveAny(
            field, id, T::kKind, [](const RecordBase& r) { return dynamic_cast<const T*>(&r) != nullptr; }, outcome));
    }

    template <class T>
    void ReadReference(const char* key, const nlohmann::json& value, const T*& field) {
        if (!Linking()) {
            if (!value.is_string()) Fail(key, "expected a record id, got " + DescribeJsonType(value));
            return;
        }
        field = nullptr;
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) return;
        field = Resolve<T>(FieldName(key), value.get_ref<const std::string&>(), "reads as none");
    }

    // A missing or wrong entry is left out, so the list never holds none.
    template <class T>
    void ReadReferenceList(const char* key, const nlohmann::json& value, std::vector<const T*>& field) {
        if (!Linking()) {
            CheckIds(key, value);
            return;
        }
        field.clear();
        if (!value.is_array()) return;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_string()) continue;
            const std::string name = FieldName(key) + "[" + std::to_string(i) + "]";
            if (const T* record = Resolve<T>(name, value[i].get_ref<const std::string&>(), "left out"))
                field.push_back(record);
        }
    }

    void ReadDictionary(const char* key, const nlohmann::json& value, RecordDictionary& field);

    template <class T>
    void ReadNested(const char* key, const nlohmann::json& value, T& field) {
        if (!value.is_object()) {
            if (!Linking()) Fail(key, "expected an object, got " + DescribeJsonType(value));
            return;
        }
        VisitNested(value, FieldName(key) + ".", field);
    }

    template <class T>
    void ReadNestedList(const char* key, const nlohmann::json& value, std::vector<T>& field) {
        if (!value.is_array()) {
            if (!Linking()) Fail(key, "expected a list, got " + DescribeJsonType(value));
            return;
        }
        if (!Linking()) field.assign(value.size(), T{});
        for (std::size_t i = 0; i < value.size() && i < field.size(); ++i) {
            const std::string prefix = FieldName(key) + "[" + std::to_string(i) + "].";
            if (!value[i].is_object()) {
                if (!Linking()) throw RecordFieldError("field '" + prefix.substr(0, prefix.size() - 1) +
                                                       "': expected an object, got " + DescribeJsonType(value[i]));
                continue;
            }
            VisitNested(value[i], prefix, field[i]);
        }
    }

    template <class T>
    void VisitNested(const nlohmann::json& value, std::string prefix, T& field) const {
        if (Linking()) {
            RecordFieldReader nested(value, site_, *database_, std::move(prefix));
            VisitFields(nested, field);
        } else {
            RecordFieldReader nested(value, site_, std::move(prefix));
            VisitFields(nested, field);
            nested.WarnUnknownKeys();
        }
    }

    const nlohmann::json& object_;
    const RecordSite& site_;
    const RecordDatabase* database_ = nullptr;
    std::string path_;
    std::vector<std::string> seen_;
};

}  // namespace game

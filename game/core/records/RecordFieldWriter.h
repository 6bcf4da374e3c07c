#pragma once
// Writes one record's fields into a JSON object as the record visits them, in the layout
// the record database reads: references as ids, enums by name, colours as hex text.
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Enums.h"
#include "game/core/records/LocText.h"
#include "game/core/records/RecordDictionary.h"
#include "game/core/records/RecordValues.h"

namespace game {

class RecordFieldWriter {
public:
    explicit RecordFieldWriter(nlohmann::json& out) : out_(out) { out_ = nlohmann::json::object(); }

    // Fields arrive by non-const reference because records share one visit function with
    // the reader; nothing here writes to them.
    template <class T>
    void operator()(const char* key, T& field) {
        out_[key] = Write(field);
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    template <class T>
    static nlohmann::json Write(T& field) {
        if constexpr (std::is_pointer_v<T>) {
            return field == nullptr ? nlohmann::json(nullptr) : nlohmann::json(field->id);
        } else if constexpr (std::is_enum_v<T>) {
            auto name = EnumName(field);
            if (name.empty()) return static_cast<std::underlying_type_t<T>>(field);
            return std::string(name);
        } else if constexpr (std::is_same_v<T, RecordDictionary>) {
            nlohmann::json ids = nlohmann::json::array();
            for (const auto* record : field.Items()) ids.push_back(record->id);
            return ids;
        } else if constexpr (IsVector<T>::value) {
            nlohmann::json items = nlohmann::json::array();
            for (auto& item : field) items.push_back(Write(item));
            return items;
        } else if constexpr (requires(RecordFieldWriter& w) { VisitFields(w, field); }) {
            nlohmann::json nested;
            RecordFieldWriter writer(nested);
            VisitFields(writer, field);
            return nested;
        } else {
            return nlohmann::json(field);
        }
    }

    nlohmann::json& out_;
};

}  // namespace game

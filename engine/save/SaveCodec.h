#pragma once
// How each kind of saved value becomes JSON and back. Reading is strict: a stored
// value of another kind (a float where an int is asked, an int past the range of
// int32, a date that is not ISO 8601 text) decodes to nothing, so the caller can
// fall back to its default instead of guessing.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/support/Clock.h"

namespace engine {

// The primary template covers records: any type with nlohmann to_json/from_json
// (enums included). A record's from_json decides which properties it needs.
template <class T, class = void>
struct SaveCodec {
    static nlohmann::json Encode(const T& value) { return nlohmann::json(value); }
    static std::optional<T> Decode(const nlohmann::json& stored) {
        try {
            return stored.template get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    static std::string Name() { return "record"; }
};

template <class T>
struct SaveCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static nlohmann::json Encode(T value) { return nlohmann::json(value); }
    static std::optional<T> Decode(const nlohmann::json& stored) {
        // The parser stores non-negative integers as unsigned, negative ones as signed.
        if (stored.is_number_unsigned()) {
            const auto u = stored.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(u);
        }
        if (stored.is_number_integer()) {
            const auto i = stored.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    return std::nullopt;
            } else {
                if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max()) return std::nullopt;
            }
            return static_cast<T>(i);
        }
        return std::nullopt;
    }
    static std::string Name() {
        if constexpr (std::is_same_v<T, std::int32_t>) return "int32";
        else if constexpr (std::is_same_v<T, std::int64_t>) return "int64";
        else return "integer";
    }
};

template <class T>
struct SaveCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static nlohmann::json Encode(T value) {
        if constexpr (std::is_same_v<T, float>) {
            // A float widened to double reads "0.800000011920929"; store the shortest
            // text that reads back as the same float instead.
            char text[32];
            const auto result = std::to_chars(text, text + sizeof text, value);
            if (result.ec == std::errc{}) {
                *result.ptr = '\0';
                const double shortest = std::strtod(text, nullptr);
                if (static_cast<float>(shortest) == value) return nlohmann::json(shortest);
            }
        }
        return nlohmann::json(static_cast<double>(value));
    }
    static std::optional<T> Decode(const nlohmann::json& stored) {
        // An integer is a fine float; a bool or text is not.
        if (!stored.is_number()) return std::nullopt;
        const double d = stored.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        if constexpr (!std::is_same_v<T, double>) {
            if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        }
        return static_cast<T>(d);
    }
    static std::string Name() { return std::is_same_v<T, float> ? "float" : "double"; }
};

template <>
struct SaveCodec<bool> {
    static nlohmann::json Encode(bool value) { return nlohmann::json(value); }
    static std::optional<bool> Decode(const nlohmann::json& stored) {
        if (!stored.is_boolean()) return std::nullopt;
        return stored.get<bool>();
    }
    static std::string Name() { return "bool"; }
};

template <>
struct SaveCodec<std::string> {
    static nlohmann::json Encode(const std::string& value) { return nlohmann::json(value); }
    static std::optional<std::string> Decode(const nlohmann::json& stored) {
        if (!stored.is_string()) return std::nullopt;
        return stored.get<std::string>();
    }
    static std::string Name() { return "text"; }
};

// Date-times are stored as UTC ISO 8601 text ("2026-12-30T04:36:21Z").
template <>
struct SaveCodec<DateTime> {
    static nlohmann::json Encode(DateTime value) { return nlohmann::json(ToIso8601(value)); }
    static std::optional<DateTime> Decode(const nlohmann::json& stored) {
        if (!stored.is_string()) return std::nullopt;
        return ParseIso8601(stored.get_ref<const std::string&>());
    }
    static std::string Name() { return "date-time"; }
};

// A list reads only when every element does; half a list is not a safe value.
template <class T, class A>
struct SaveCodec<std::vector<T, A>> {
    static nlohmann::json Encode(const std::vector<T, A>& value) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& element : value) list.push_back(SaveCodec<T>::Encode(element));
        return list;
    }
    static std::optional<std::vector<T, A>> Decode(const nlohmann::json& stored) {
        if (!stored.is_array()) return std::nullopt;
        std::vector<T, A> out;
        out.reserve(stored.size());
        for (const auto& element : stored) {
            auto decoded = SaveCodec<T>::Decode(element);
            if (!decoded) return std::nullopt;
            out.push_back(std::move(*decoded));
        }
        return out;
    }
    static std::string Name() { return "list of " + SaveCodec<T>::Name(); }
};

template <class T, class C, class A>
struct SaveCodec<std::map<std::string, T, C, A>> {
    static nlohmann::json Encode(const std::map<std::string, T, C, A>& value) {
        nlohmann::json dictionary = nlohmann::json::object();
        for (const auto& [key, element] : value) dictionary[key] = SaveCodec<T>::Encode(element);
        return dictionary;
    }
    static std::optional<std::map<std::string, T, C, A>> Decode(const nlohmann::json& stored) {
        if (!stored.is_object()) return std::nullopt;
        std::map<std::string, T, C, A> out;
        for (const auto& [key, element] : stored.items()) {
            auto decoded = SaveCodec<T>::Decode(element);
            if (!decoded) return std::nullopt;
            out.emplace(key, std::move(*decoded));
        }
        return out;
    }
    static std::string Name() { return "dictionary of text to " + SaveCodec<T>::Name(); }
};

}  // namespace engine

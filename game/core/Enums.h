#pragma once
// Enumerations shared by the whole game. The numbers are part of the save file and the
// designer data, so a value never changes its number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class CurrencyType : std::int32_t { MONEY = 0, GEM = 1, RUPIAH = 2, LIFE = 3, VIP_XP = 4 };

enum class PlayableCharacters : std::int32_t { BORVIK = 0, JEV = 1, LUMEA = 2, DOREK = 3, TOV = 4, SELTO = 5 };

enum class LevelType : std::int32_t { LEVEL = 0, BOSS = 1, HOME = 2, OTHER = 3 };

enum class RarityType : std::int32_t { BASIC = 0, EPIC = 1, LEGENDARY = 2 };

enum class BasicSkills : std::int32_t {
    GUARDIAN_BOULDER = 0,
    CHRONO_FLASH = 1,
    FLESH_HOOK = 2,
    SHAMAN_VISION = 3,
    BOINK = 4,
    GRAPPLING_HOOK = 5,
};

enum class TaskType : std::int32_t {
    COLLECT_SKIN = 0,
    GET_DEATH = 1,
    GET_CHECKPOINT = 2,
    BEAT_BOSS = 3,
    BEAT_LEVEL = 4,
    WATCH_RWD_ADS = 5,
};

// Names as written in data and logs. A value outside the named ones (it can come from
// data) has the empty name.
std::string_view EnumName(CurrencyType value);
std::string_view EnumName(PlayableCharacters value);
std::string_view EnumName(LevelType value);
std::string_view EnumName(RarityType value);
std::string_view EnumName(BasicSkills value);
std::string_view EnumName(TaskType value);

// The value of a name; none for a name that is not one of the type's values.
template <class E>
std::optional<E> ParseEnum(std::string_view name);

template <>
std::optional<CurrencyType> ParseEnum<CurrencyType>(std::string_view name);
template <>
std::optional<PlayableCharacters> ParseEnum<PlayableCharacters>(std::string_view name);
template <>
std::optional<LevelType> ParseEnum<LevelType>(std::string_view name);
template <>
std::optional<RarityType> ParseEnum<RarityType>(std::string_view name);
template <>
std::optional<BasicSkills> ParseEnum<BasicSkills>(std::string_view name);
template <>
std::optional<TaskType> ParseEnum<TaskType>(std::string_view name);

// The enum's name for logs: "RarityType".
template <class E>
std::string_view EnumTypeName();

template <>
inline std::string_view EnumTypeName<CurrencyType>() { return "CurrencyType"; }
template <>
inline std::string_view EnumTypeName<PlayableCharacters>() { return "PlayableCharacters"; }
template <>
inline std::string_view EnumTypeName<LevelType>() { return "LevelType"; }
template <>
inline std::string_view EnumTypeName<RarityType>() { return "RarityType"; }
template <>
inline std::string_view EnumTypeName<BasicSkills>() { return "BasicSkills"; }
template <>
inline std::string_view EnumTypeName<TaskType>() { return "TaskType"; }

}  // namespace game

/*
 * Translates the game's enums to and from their written names. Each enum has one table, used in
 * both directions: EnumName searches it by value through NameIn, and ParseEnum searches it by name
 * through ValueIn. A new enumerator therefore needs its table entry, and a new enum needs a table,
 * an EnumName overload and a ParseEnum specialization.
 */
#include "game/core/Enums.h"

#include <array>
#include <utility>

namespace game {
namespace {

// N has to equal the number of entries. Too many do not compile, but too few leave a filler pair
// of value 0 and an empty name, which would make ValueIn accept an empty string.
template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr NameTable<CurrencyType, 5> kCurrencyNames{{
    {CurrencyType::MONEY, "MONEY"},
    {CurrencyType::GEM, "GEM"},
    {CurrencyType::RUPIAH, "RUPIAH"},
    {CurrencyType::LIFE, "LIFE"},
    {CurrencyType::VIP_XP, "VIP_XP"},
}};

constexpr NameTable<PlayableCharacters, 6> kCharacterNames{{
    {PlayableCharacters::BORVIK, "BORVIK"},
    {PlayableCharacters::JEV, "JEV"},
    {PlayableCharacters::LUMEA, "LUMEA"},
    {PlayableCharacters::DOREK, "DOREK"},
    {PlayableCharacters::TOV, "TOV"},
    {PlayableCharacters::SELTO, "SELTO"},
}};

constexpr NameTable<LevelType, 4> kLevelTypeNames{{
    {LevelType::LEVEL, "LEVEL"},
    {LevelType::BOSS, "BOSS"},
    {LevelType::HOME, "HOME"},
    {LevelType::OTHER, "OTHER"},
}};

constexpr NameTable<RarityType, 3> kRarityNames{{
    {RarityType::BASIC, "BASIC"},
    {RarityType::EPIC, "EPIC"},
    {RarityType::LEGENDARY, "LEGENDARY"},
}};

constexpr NameTable<BasicSkills, 6> kSkillNames{{
    {BasicSkills::GUARDIAN_BOULDER, "GUARDIAN_BOULDER"},
    {BasicSkills::CHRONO_FLASH, "CHRONO_FLASH"},
    {BasicSkills::FLESH_HOOK, "FLESH_HOOK"},
    {BasicSkills::SHAMAN_VISION, "SHAMAN_VISION"},
    {BasicSkills::BOINK, "BOINK"},
    {BasicSkills::GRAPPLING_HOOK, "GRAPPLING_HOOK"},
}};

constexpr NameTable<TaskType, 6> kTaskTypeNames{{
    {TaskType::COLLECT_SKIN, "COLLECT_SKIN"},
    {TaskType::GET_DEATH, "GET_DEATH"},
    {TaskType::GET_CHECKPOINT, "GET_CHECKPOINT"},
    {TaskType::BEAT_BOSS, "BEAT_BOSS"},
    {TaskType::BEAT_LEVEL, "BEAT_LEVEL"},
    {TaskType::WATCH_RWD_ADS, "WATCH_RWD_ADS"},
}};

// A linear search, which is enough for tables this small. The views point at string literals, so
// callers may keep them.
template <class E, std::size_t N>
std::string_view NameIn(const NameTable<E, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return {};
}

// The match is exact and case-sensitive: "GEM" gives CurrencyType::GEM, while "gem" or " GEM"
// gives no value.
template <class E, std::size_t N>
std::optional<E> ValueIn(const NameTable<E, N>& table, std::string_view name) {
    for (const auto& [v, n] : table)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace

// An enumerator that is missing from its table still compiles here and yields the empty name.
std::string_view EnumName(CurrencyType value) { return NameIn(kCurrencyNames, value); }
std::string_view EnumName(PlayableCharacters value) { return NameIn(kCharacterNames, value); }
std::string_view EnumName(LevelType value) { return NameIn(kLevelTypeNames, value); }
std::string_view EnumName(RarityType value) { return NameIn(kRarityNames, value); }
std::string_view EnumName(BasicSkills value) { return NameIn(kSkillNames, value); }
std::string_view EnumName(TaskType value) { return NameIn(kTaskTypeNames, value); }

// The header declares the general template without a body, so each enum needs a specialization
// like these; parsing any other type fails at link time.
template <>
std::optional<CurrencyType> ParseEnum<CurrencyType>(std::string_view name) {
    return ValueIn(kCurrencyNames, name);
}
template <>
std::optional<PlayableCharacters> ParseEnum<PlayableCharacters>(std::string_view name) {
    return ValueIn(kCharacterNames, name);
}
template <>
std::optional<LevelType> ParseEnum<LevelType>(std::string_view name) {
    return ValueIn(kLevelTypeNames, name);
}
template <>
std::optional<RarityType> ParseEnum<RarityType>(std::string_view name) {
    return ValueIn(kRarityNames, name);
}
template <>
std::optional<BasicSkills> ParseEnum<BasicSkills>(std::string_view name) {
    return ValueIn(kSkillNames, name);
}
template <>
std::optional<TaskType> ParseEnum<TaskType>(std::string_view name) {
    return ValueIn(kTaskTypeNames, name);
}

}  // namespace game

/*
 * Merges a JSON settings file and environment variables into one set of advertising settings.
 * LoadAdSettings reads the file once, then takes each value from the environment when it is set
 * there and from the file otherwise, except for the service key, which is not looked for in the
 * file. Values from both sources pass through the same format check. Bad input is logged and
 * becomes an empty field, so callers test for empty instead of handling an error.
 */
#include "engine/ads/AdSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/support/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxServiceKeyLength = 256;
constexpr std::size_t kMaxAdUnitIdLength = 128;

bool IsKeyCharacter(char c) {
    // isalnum is undefined for negative values, which a byte above 127 would be where char is
    // signed; hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// A placement "shop_bonus" gives DUSKFALL_AD_UNIT_SHOP_BONUS. Characters without an upper case
// form are kept as they are.
std::string EnvironmentName(std::string_view placement) {
    std::string name = "DUSKFALL_AD_UNIT_";
    for (char c : placement) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// An unset variable, an empty one and an empty lookup function all give null, so each falls
// through to the caller's other branch.
const char* NonEmpty(const EnvironmentLookup& environment, const std::string& name) {
    const char* value = environment ? environment(name.c_str()) : nullptr;
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

// The result is an object on every path, so LoadAdSettings can call find on it without testing its
// type.
nlohmann::json ReadSettingsFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Warning("advertising settings: cannot read " + file.string() + "; the placements have no ad units");
        return nlohmann::json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    // The false switches parse exceptions off: broken JSON gives a discarded value, which the
    // is_object test rejects together with arrays and bare numbers.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
        Log::Warning("advertising settings: " + file.string() + " is not a JSON object; the placements have no ad units");
        return nlohmann::json::object();
    }
    return doc;
}

// The text at `key`, or empty (logged) when absent or not text.
std::string TextField(const nlohmann::json& object, const std::string& key, const std::string& what) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        Log::Warning("advertising settings: no " + what + " is set");
        return {};
    }
    return it->get<std::string>();
}

// Keeps the value when well formed; otherwise logs (without it) and gives empty.
std::string Checked(std::string value, bool (*wellFormed)(std::string_view), const std::string& what,
                    const std::string& source) {
    // Empty passes through silently, because TextField has already logged the missing value.
    if (value.empty() || wellFormed(value)) return value;
    Log::Warning("advertising settings: the " + what + " from " + source + " is malformed; it is left unset");
    return {};
}

}  // namespace

std::string AdSettings::AdUnitId(std::string_view placement) const {
    // The map's std::less<> lets find take the string_view without building a string first.
    auto it = adUnitIds.find(placement);
    return it != adUnitIds.end() ? it->second : std::string();
}

const char* SystemEnvironment(const char* name) { return std::getenv(name); }

bool IsWellFormedServiceKey(std::string_view key) {
    return !key.empty() && key.size() <= kMaxServiceKeyLength && std::all_of(key.begin(), key.end(), IsKeyCharacter);
}

bool IsWellFormedUserId(std::string_view userId) {
    int parts = 0;
    std::size_t start = 0;
    // Uses <= so that a trailing dot is noticed: in "a.b." the third part starts at 4, the size,
    // comes out empty and is rejected. An empty id fails the same way on the first pass.
    while (start <= userId.size()) {
        // With no dot left, find gives npos and min turns it into the end; start then becomes size
        // + 1 and the loop stops.
        const std::size_t dot = std::min(userId.find('.', start), userId.size());
        const std::string_view part = userId.substr(start, dot - start);
        if (part.empty() || !std::all_of(part.begin(), part.end(), IsKeyCharacter)) return false;
        ++parts;
        start = dot + 1;
    }
    return parts >= 2;
}

bool IsWellFormedAdUnitId(std::string_view adUnitId) {
    // The two bounds also reject bytes above 127 whether char is signed or not: negative values
    // fail the first, large ones the second.
    return !adUnitId.empty() && adUnitId.size() <= kMaxAdUnitIdLength &&
           std::all_of(adUnitId.begin(), adUnitId.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

AdSettings LoadAdSettings(const std::filesystem::path& file, const std::vector<std::string>& placements,
                          const EnvironmentLookup& environment) {
    const nlohmann::json doc = ReadSettingsFile(file);
    AdSettings settings;

    if (const char* key = NonEmpty(environment, "DUSKFALL_AD_SERVICE_KEY")) {
        settings.serviceKey = Checked(key, IsWellFormedServiceKey, "service key", "DUSKFALL_AD_SERVICE_KEY");
    } else {
        Log::Info("advertising settings: no service key is set (DUSKFALL_AD_SERVICE_KEY)");
    }

    // A variable that is set wins even when malformed: the user id is then left empty, with no
    // return to the file's value.
    if (const char* userId = NonEmpty(environment, "DUSKFALL_AD_USER_ID")) {
        settings.userId = Checked(userId, IsWellFormedUserId, "user id", "DUSKFALL_AD_USER_ID");
    } else {
        settings.userId = Checked(TextField(doc, "userId", "user id"), IsWellFormedUserId, "user id", file.string());
    }

    static const nlohmann::json kNoUnits = nlohmann::json::object();
    auto units = doc.find("adUnits");
    // Both arms are const lvalues, so the reference binds to the document or to the static empty
    // table without a copy.
    const nlohmann::json& unitTable = units != doc.end() && units->is_object() ? *units : kNoUnits;
    // Each requested placement gets an entry, possibly empty; units the file lists for other
    // placements are ignored.
    for (const std::string& placement : placements) {
        const std::string variable = EnvironmentName(placement);
        const std::string what = "ad unit of " + placement;
        if (const char* id = NonEmpty(environment, variable)) {
            settings.adUnitIds[placement] = Checked(id, IsWellFormedAdUnitId, what, variable);
        } else {
            settings.adUnitIds[placement] =
                Checked(TextField(unitTable, placement, what), IsWellFormedAdUnitId, what, file.string());
        }
    }
    return settings;
}

}  // namespace engine

#pragma once
// The advertising settings of a build: the user id and the ad unit of each placement come
// from the content's settings file, and each can be replaced by an environment variable;
// the service key comes from the environment only (DUSKFALL_AD_SERVICE_KEY), so no key is
// ever part of the sources or the content. None of these values is ever written to the log.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AdSettings {
    std::string serviceKey;
    std::string userId;
    std::map<std::string, std::string, std::less<>> adUnitIds;  // placement name -> ad unit id

    // Empty when the placement has no ad unit.
    std::string AdUnitId(std::string_view placement) const;
};

// Reads one environment variable; null when it is unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;
const char* SystemEnvironment(const char* name);

// Reads `file`, {"userId": "org.example.game", "adUnits": {"<placement>": "<ad unit id>"}}, for
// the placements named. Overrides, when set and not empty: DUSKFALL_AD_SERVICE_KEY,
// DUSKFALL_AD_USER_ID and DUSKFALL_AD_UNIT_<PLACEMENT> (the name upper-cased). A missing or
// unreadable file, a missing value or one of the wrong shape is logged (without the value)
// and left empty.
AdSettings LoadAdSettings(const std::filesystem::path& file, const std::vector<std::string>& placements,
                          const EnvironmentLookup& environment = SystemEnvironment);

// 1 to 256 letters, digits, '-' or '_'.
bool IsWellFormedServiceKey(std::string_view key);
// Two or more dot-separated parts of letters, digits, '-' or '_' ("org.example.game").
bool IsWellFormedUserId(std::string_view userId);
// 1 to 128 visible ASCII characters, no blanks.
bool IsWellFormedAdUnitId(std::string_view adUnitId);

}  // namespace engine

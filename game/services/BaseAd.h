#pragma once
// What every advertisement placement keeps: its ad unit and how its loads have gone.
#include <string>

#include "engine/core/Component.h"

namespace game {

class BaseAd : public engine::Component {
public:
    // The id a placement has until the designers give it its own unit.
    static constexpr const char* kPlaceholderAdUnitId = "YOUR_ANDROID_AD_UNIT_ID";

    std::string adUnitId = kPlaceholderAdUnitId;
    // Failed loads in a row.
    int retryAttempt = 0;
    // True after a successful load, false after a failed one.
    bool isLoaded = false;
};

}  // namespace game

#pragma once
// One text stage of a survival countdown: how the number looks from a countdown value on.
#include <string>

#include "game/core/records/RecordValues.h"

namespace game {

struct CountdownSetting {
    std::string id;
    int timeFlag = 0;  // countdown value at which this stage takes over; the first stage's is not read
    Color32 textColor;
    float textSize = 0.0f;
    float textShake = 0.0f;  // UI units; 0 or less holds the text still
};

}  // namespace game

#pragma once
// The player's total deaths, grouped by thousands, as the argument "totalDeathString" of the
// localized entry beside it; refreshed each time it is switched on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"

namespace game {

class TotalDeathText : public engine::Component {
public:
    engine::Ref<engine::LocalizedText> totalDeathLoc;
    std::string totalDeathString;

    void OnCreate() override;
    void OnActivated() override;
};

}  // namespace game

#pragma once
// The number of banked treasures, grouped by thousands, as the argument
// "treasureCollectedString" of the localized entry beside it; refreshed each time it is
// switched on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"

namespace game {

class TreasureCollectedText : public engine::Component {
public:
    engine::Ref<engine::LocalizedText> treasureCollectedTextLoc;
    std::string treasureCollectedString;

    void OnCreate() override;
    void OnActivated() override;
};

}  // namespace game

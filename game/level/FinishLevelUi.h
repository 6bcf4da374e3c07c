#pragma once
// The level-complete screen, shown with time stopped: this level's treasures and the
// player's total deaths; its button restores time and leads home.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"

namespace game {

class FinishLevelUi : public engine::Component {
public:
    engine::Ref<engine::Button> restartLvBtn;  // leads home, like the home action
    // Localized bindings of the two texts. Their entries read the three strings below as
    // named members: "{treasureCollectedString} / {treasureAvailThisLevelString}".
    engine::Ref<engine::LocalizedText> treasureCollectedText;
    engine::Ref<engine::LocalizedText> totalDeathText;
    std::string treasureCollectedString;
    std::string treasureAvailThisLevelString;
    std::string totalDeathString;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnActivated() override;

    void OnHomeBtn();

private:
    engine::ScopedListener onRestartLv_;
};

}  // namespace game

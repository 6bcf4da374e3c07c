#pragma once
// A tab group: clicking a tab moves the selection marker under it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/support/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ButtonSelectionMarker.h"

namespace game {

class TabgroupButton : public engine::Component, public ButtonSelectionMarker {
public:
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::RectTransform> iconSelected;
    engine::Vec2 iconOffset{0.0f, 0.0f};  // the marker's anchored position under the chosen tab

    void OnFirstFrame() override;
    // Puts the marker under that tab (also called by the settings panels to mark a choice).
    void SetSelectButtonIcon(engine::Button* button) override;

private:
    // One click handler a tab; each leaves its tab when the group goes.
    std::vector<engine::ScopedListener> handlers_;
};

}  // namespace game

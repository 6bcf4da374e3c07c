/*
 * Hooks a click handler to each tab that exists, and moves one shared marker to the clicked tab.
 */
#include "game/ui/TabgroupButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/support/Log.h"

namespace game {

void TabgroupButton::OnFirstFrame() {
    for (const engine::Ref<engine::Button>& tab : buttons) {
        engine::Button* b = tab.Get();
        if (b == nullptr) {
            engine::Log::Warning("TabgroupButton: a tab of \"" + gameObject().name + "\" is missing");
            continue;
        }
        // The handler keeps the reference, not the raw pointer, so a lost tab reads as null and is
        // refused below.
        handlers_.emplace_back(this, b, b->onClick, [this, tab] { SetSelectButtonIcon(tab.Get()); });
    }
}

void TabgroupButton::SetSelectButtonIcon(engine::Button* button) {
    engine::RectTransform* marker = iconSelected.Get();
    if (button == nullptr || marker == nullptr) {
        engine::Log::Warning("TabgroupButton: no tab or no marker to move");
        return;
    }
    marker->transform().SetParent(&button->transform(), true);
    // Set after the new parent, because the anchored position is relative to it.
    marker->SetAnchoredPosition(iconOffset);
}

}  // namespace game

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
        engine::Ref<engine::Button> ref = b;
        const engine::ListenerToken token = b->onClick.AddListener([this, ref] { SetSelectButtonIcon(ref.Get()); });
        handlers_.push_back({ref, token});
    }
}

void TabgroupButton::OnDestroyed() {
    for (const Handler& h : handlers_) {
        engine::Button* b = h.button.Get();
        if (b == nullptr) {
            engine::Log::Warning("TabgroupButton: could not remove a click handler: its tab is gone");
            continue;
        }
        b->onClick.RemoveListener(h.token);
    }
    handlers_.clear();
}

void TabgroupButton::SetSelectButtonIcon(engine::Button* button) {
    engine::RectTransform* marker = iconSelected.Get();
    if (button == nullptr || marker == nullptr) {
        engine::Log::Warning("TabgroupButton: no tab or no marker to move");
        return;
    }
    marker->transform().SetParent(&button->transform(), true);
    marker->SetAnchoredPosition(iconOffset);
}

}  // namespace game

#include "game/ui/BaseTriggerUI.h"

#include "engine/support/Log.h"
#include "game/ui/BaseButton.h"

namespace game {

engine::Event<>& BaseTriggerUI::Entries(PointerEventType type) {
    auto i = static_cast<std::size_t>(type);
    if (i >= entries_.size()) i = static_cast<std::size_t>(PointerEventType::PointerClick);
    return entries_[i];
}

void BaseTriggerUI::Dispatch(PointerEventType type) {
    if (type == PointerEventType::PointerDown) {
        OnPointerDown();
        return;
    }
    if (type == PointerEventType::Count) {
        engine::Log::Warning("BaseTriggerUI: unknown pointer event");
        return;
    }
    Entries(type).Invoke();
}

void BaseTriggerUI::OnPointerDown() {
    engine::Log::Info("OnPointerDown called.");
    PlayClickSound(buttonOverrideSfx);
}

}  // namespace game

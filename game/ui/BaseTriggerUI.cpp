/*
 * Listens to five pointer events on its own object and routes them all through Dispatch. A press
 * runs OnPointerDown, while the other four invoke the event that Entries holds for their type.
 * Listeners are connected once in OnCreate, so whether the component is active is decided at each
 * event.
 */
#include "game/ui/BaseTriggerUI.h"

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"
#include "game/ui/BaseButton.h"

namespace game {

void BaseTriggerUI::OnCreate() {
    engine::PointerEvents* pointer = gameObject().GetComponent<engine::PointerEvents>();
    if (pointer == nullptr) {
        engine::Log::Warning("BaseTriggerUI: no pointer events on \"" + gameObject().name + "\"; it hears nothing");
        return;
    }
    Listen(*pointer, pointer->onPointerEnter, PointerEventType::PointerEnter);
    Listen(*pointer, pointer->onPointerExit, PointerEventType::PointerExit);
    Listen(*pointer, pointer->onPointerDown, PointerEventType::PointerDown);
    Listen(*pointer, pointer->onPointerUp, PointerEventType::PointerUp);
    Listen(*pointer, pointer->onPointerClick, PointerEventType::PointerClick);
}

void BaseTriggerUI::Listen(engine::PointerEvents& pointer, engine::Event<>& event, PointerEventType type) {
    // The type doubles as the slot number, giving each event its own listener. It is captured by
    // value because the parameter is gone by the time the event fires.
    listeners_[static_cast<std::size_t>(type)] =
        engine::ScopedListener(this, &pointer, event, [this, type] { Dispatch(type); });
}

engine::Event<>& BaseTriggerUI::Entries(PointerEventType type) {
    auto i = static_cast<std::size_t>(type);
    // A type beyond the array falls back to the click event instead of indexing past the end.
    if (i >= entries_.size()) i = static_cast<std::size_t>(PointerEventType::PointerClick);
    return entries_[i];
}

void BaseTriggerUI::Dispatch(PointerEventType type) {
    // The listeners stay connected while the component is switched off, so events arriving then
    // are dropped here.
    if (!isActiveAndEnabled()) return;
    // A press returns before the Entries call below, so an event stored for PointerDown is not
    // invoked from here.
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

/*
 * Filters contacts by tag and by the once-only rule, then raises the matching event. Begin and
 * stay share RaiseAndRecord, which marks the trigger as used; an end contact records its object
 * but does not use the trigger up.
 */
#include "game/player/BaseTrigger.h"

#include <algorithm>

#include "engine/support/Log.h"

namespace game {

bool BaseTrigger::CheckTag(const std::string& tag) const {
    return tags.empty() || std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool BaseTrigger::PassesGate(const engine::Collider& other) const {
    return CanTrigger() && CheckTag(other.gameObject().tag);
}

void BaseTrigger::OnContactEnter(engine::Collider& other) {
    if (!PassesGate(other)) return;
    engine::Log::Info(gameObject().name + " touch " + other.gameObject().name);
    RaiseAndRecord(onTriggerEnter, other);
}

void BaseTrigger::OnContactExit(engine::Collider& other) {
    if (!PassesGate(other)) return;
    collidedObject = &other.gameObject();
    onTriggerExit.Invoke(other);
}

void BaseTrigger::OnContactStay(engine::Collider& other) {
    if (!PassesGate(other)) return;
    RaiseAndRecord(onTriggerStay, other);
}

void BaseTrigger::RaiseAndRecord(engine::Event<engine::Collider&>& event, engine::Collider& other) {
    const engine::Ref<BaseTrigger> self = this;
    const engine::Ref<engine::GameObject> otherObject = &other.gameObject();
    event.Invoke(other);
    // A listener may have removed either object at once.
    if (!self) return;
    collidedObject = otherObject;
    // Set after the event, so listeners still see the trigger's earlier state. With triggerOnce,
    // this closes the gate to the matching end contact as well.
    hasTriggered = true;
}

}  // namespace game

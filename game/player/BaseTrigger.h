#pragma once
// The trigger volume every gameplay trigger is built on: it lets through the colliders whose
// object carries one of its tags (any, when it has none), can fire once only, logs each touch
// and raises a designer-wired event for contact begin, stay and end.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"

namespace game {

class BaseTrigger : public engine::Component {
public:
    std::vector<std::string> tags;  // empty: every collider
    bool triggerOnce = false;
    engine::Ref<engine::GameObject> collidedObject;  // the last collider's object that passed
    bool hasTriggered = false;
    engine::Event<engine::Collider&> onTriggerEnter;
    engine::Event<engine::Collider&> onTriggerExit;
    engine::Event<engine::Collider&> onTriggerStay;

    void OnFirstFrame() override {}
    // Once triggerOnce has closed the trigger, begin, stay and end alike do nothing.
    void OnContactEnter(engine::Collider& other) override;
    void OnContactExit(engine::Collider& other) override;
    void OnContactStay(engine::Collider& other) override;

    bool CanTrigger() const { return !(hasTriggered && triggerOnce); }
    bool CheckTag(const std::string& tag) const;

protected:
    bool PassesGate(const engine::Collider& other) const;

private:
    // Raises a begin or stay event, then records the contact.
    void RaiseAndRecord(engine::Event<engine::Collider&>& event, engine::Collider& other);
};

}  // namespace game

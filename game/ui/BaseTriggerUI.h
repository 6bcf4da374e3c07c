#pragma once
// Dispatches the pointer events of a UI element to the entries set on it in the scene. It
// hears the platform's pointer events of its own object (found at creation). A pointer down
// plays the click sound instead of running its entries; every other event runs its own.
#include <array>
#include <cstddef>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerEvents.h"

namespace game {

enum class PointerEventType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Count };

class BaseTriggerUI : public engine::Component {
public:
    const engine::AudioClip* buttonOverrideSfx = nullptr;  // empty: the common click sound

    void OnCreate() override;

    engine::Event<>& Entries(PointerEventType type);
    // One pointer event on the element; a disabled trigger hears none.
    void Dispatch(PointerEventType type);
    void OnPointerDown();

private:
    void Listen(engine::PointerEvents& pointer, engine::Event<>& event, PointerEventType type);

    std::array<engine::Event<>, static_cast<std::size_t>(PointerEventType::Count)> entries_;
    // The pointer events may outlive this component; each listener leaves them when it goes.
    std::array<engine::ScopedListener, static_cast<std::size_t>(PointerEventType::Count)> listeners_;
};

}  // namespace game

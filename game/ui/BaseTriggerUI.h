#pragma once
// Dispatches pointer events on a UI element to the entries set on it in the scene. A pointer
// down plays the click sound instead of running its entries; every other event runs its own.
#include <array>
#include <cstddef>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace game {

enum class PointerEventType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Count };

class BaseTriggerUI : public engine::Component {
public:
    const engine::AudioClip* buttonOverrideSfx = nullptr;  // empty: the common click sound

    engine::Event<>& Entries(PointerEventType type);
    // What the input layer calls for each pointer event on the element.
    void Dispatch(PointerEventType type);
    void OnPointerDown();

private:
    std::array<engine::Event<>, static_cast<std::size_t>(PointerEventType::Count)> entries_;
};

}  // namespace game

#pragma once
// A tab group's selection marker, moved under one of its buttons. The tab group of the UI layer
// implements it; the settings panels only move it.
#include "engine/ui/Button.h"

namespace game {

class ButtonSelectionMarker {
public:
    virtual ~ButtonSelectionMarker() = default;
    virtual void SetSelectButtonIcon(engine::Button* button) = 0;
};

}  // namespace game

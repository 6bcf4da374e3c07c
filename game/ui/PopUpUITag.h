#pragma once
// Closing of an animated pop-up panel: play its closing state, switch it off at the end.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/UiStateAnimator.h"

namespace game {

class PopUpUITag : public engine::Component {
public:
    static constexpr const char* kPopUpOut = "Pop Up Out";

    engine::Ref<UiStateAnimator> animator;

    void OnCreate() override;
    void ClosePopUp();
    void DisableObject();
};

}  // namespace game

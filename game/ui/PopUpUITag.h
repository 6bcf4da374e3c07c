#pragma once
// Closing of an animated pop-up panel: play its closing state; the end of that state's clip
// calls DisableObject (a clip event), which switches the panel off.
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class PopUpUITag : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kPopUpIn = "Pop Up In";
    static constexpr const char* kPopUpOut = "Pop Up Out";
    static constexpr const char* kDisableObjectEvent = "DisableObject";

    engine::Ref<engine::Animator> animator;

    void OnCreate() override;
    void ClosePopUp();
    void DisableObject();

    const engine::AnimationEventTable& AnimationEvents() const override;
};

}  // namespace game

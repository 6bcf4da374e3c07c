#pragma once
// The aiming stick of the skills thrown in a direction. While the stick is held the active
// skill turns an indicator with it around the player; letting go raises onPerformSkill, and
// the skill cancels itself when the release happened over the cancel area.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Joystick.h"
#include "game/player/skills/SKILLBase.h"

namespace game {

class SKILLJoystick : public SKILLBase {
public:
    engine::Ref<engine::Joystick> skillJoystick;
    engine::Ref<engine::GameObject> skillBtnTrigger;    // the button face shown instead of the stick
    engine::Ref<engine::GameObject> cancelIndicator;    // visible while the stick is held
    engine::Ref<engine::GameObject> indicatorPivot;     // leaves the player's hierarchy at the first frame
    engine::Ref<engine::GameObject> indicatorRender;    // the visible part of the indicator
    engine::Ref<engine::GameObject> indicatorEndPoint;  // the aimed point
    float rotationSpeed = 5.0f;    // each frame covers this times the frame time of the remaining angle
    float maxHookDistance = 10.0f; // upper limit of the pivot's forward shift
    float rotationOffset = 0.0f;   // degrees added to the stick's angle
    float currentIndicatorRotation = 0.0f;  // the indicator's yaw, degrees in [0, 360)
    bool isHoveringCancel = false;
    engine::Event<> onPerformSkill;

    void OnFirstFrame() override;
    // The stick's release: SkillLogic, then onPerformSkill.
    void PerformSkill() override;
    void OnActivateSkill() override;
    void OnDeactivateSkill() override;

    void IsHoveringCancel(bool hovering) { isHoveringCancel = hovering; }
    void ActivateSkillIndicator();
    void DeactivateSkillIndicator();
    // Turns the pivot toward the stick's direction and moves it out along it.
    void RotateIndicator();
};

}  // namespace game

/*
 * Swaps the skill's button for a stick and turns the stick's direction into the pose of an
 * indicator in the world. Activation shows the stick, ActivateSkillIndicator shows the indicator,
 * and each RotateIndicator call eases it a step toward the aim. PerformSkill finishes SkillLogic
 * before it tells the listeners.
 */
#include "game/player/skills/SKILLJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/support/Log.h"
#include "engine/support/Math.h"
#include "engine/support/Time.h"
#include "game/player/ObjectVisibility.h"

namespace game {

namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs one more turn to become 270.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// From `from` toward `to` by the fraction t, the shorter way round.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the difference of -340 wraps to 20, so the turn runs forward through 0; from
    // 10 to 350 it is 340, which becomes -20.
    float delta = Wrap360(to - from);
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * t;
}

}  // namespace

void SKILLJoystick::OnFirstFrame() {
    // The indicator turns on its own, not with the player's body.
    if (engine::GameObject* pivot = indicatorPivot.Get()) pivot->transform().SetParent(nullptr, true);
}

void SKILLJoystick::PerformSkill() {
    SkillLogic();
    onPerformSkill.Invoke();
}

void SKILLJoystick::OnActivateSkill() {
    SKILLBase::OnActivateSkill();
    engine::Log::Info("Activate joystick skill");
    SetVisible(skillBtnTrigger, false);
    if (engine::Joystick* stick = skillJoystick.Get()) stick->gameObject().SetActive(true);
    SetVisible(indicatorPivot, true);
}

void SKILLJoystick::OnDeactivateSkill() {
    engine::Log::Info("Deactivate joystick skill");
    SetVisible(skillBtnTrigger, true);
    if (engine::Joystick* stick = skillJoystick.Get()) stick->gameObject().SetActive(false);
    SetVisible(indicatorPivot, false);
    SetVisible(skillParent, false);
    isUsed = false;
}

void SKILLJoystick::ActivateSkillIndicator() {
    SetVisible(indicatorRender, true);
    RotateIndicator();
}

void SKILLJoystick::DeactivateSkillIndicator() {
    // RotateIndicator continues from the pivot's own yaw, so without this reset the next aim would
    // start turning from the last one.
    if (engine::GameObject* pivot = indicatorPivot.Get()) pivot->transform().localRotation = engine::QuatIdentity();
    SetVisible(indicatorRender, false);
}

void SKILLJoystick::RotateIndicator() {
    engine::GameObject* pivotObject = indicatorPivot.Get();
    if (pivotObject == nullptr) return;
    const engine::Joystick* stick = skillJoystick.Get();
    const engine::Vec2 aim = stick != nullptr ? stick->Direction() : engine::Vec2{0.0f, 0.0f};

    // A stick pushed to (0, 1) gives 90 degrees, so with no offset the target is -90, the same yaw
    // as 270. A centred stick gives 0, leaving just the negated offset.
    const float target = -(glm::degrees(std::atan2(aim.y, aim.x)) + rotationOffset);
    engine::Transform& pivot = pivotObject->transform();
    // At speed 5 a frame of 0.02 seconds gives 0.1, a tenth of the remaining angle; the clamp
    // keeps a long frame from turning past the target.
    const float t = engine::Clamp01(rotationSpeed * engine::Time::deltaTime);
    currentIndicatorRotation = Wrap360(LerpAngle(pivot.eulerAngles().y, target, t));
    pivot.SetRotation(engine::QuatFromEuler({0.0f, currentIndicatorRotation, 0.0f}));

    const float reach = std::min(glm::length(aim), maxHookDistance);
    // The pivot no longer follows the player as a child, so its place is rebuilt from the player's
    // position on each call.
    pivot.SetPosition(transform().position() + pivot.forward() * reach);
}

}  // namespace game

/*
 * Keeps one skill record in force and matches the skill components, the icons and the on-screen
 * control to it. ActivateSkill stores the record and SetSkillLogic does the matching, ending with
 * the chosen component's PerformSkill as the one listener of onUseSkill. UseSkill then starts the
 * cooldown and fires that event, while Tick counts the cooldown down and reads the key. The
 * cooldown flag and timer are shared state: they belong to the holder, not to a skill.
 */
#include "game/player/PlayerSkill.h"

#include <array>

#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/support/Math.h"
#include "engine/support/Time.h"
#include "game/player/ObjectVisibility.h"
#include "game/player/PlayerManager.h"

namespace game {

namespace {

void SetSwitchedOn(SKILLBase* skill, bool on) {
    if (skill != nullptr) skill->SetEnabled(on);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.Get()) i->sprite = sprite;
}

// Seconds a use cools down; data that is no positive number gives none.
float CooldownOf(const SkillSo& skill) {
    return skill.skillCooldownDuration > 0.0f ? skill.skillCooldownDuration : 0.0f;
}

}  // namespace

void PlayerSkill::OnCreate() {
    skillJoystick = GetComponent<SKILLJoystick>();
    playerManager = GetComponent<PlayerManager>();
}

void PlayerSkill::OnFirstFrame() {
    // This also runs for a skill activated before the first frame; SetSkillLogic can be repeated
    // because it clears the listeners first. With no skill, components and controls are left as
    // they are.
    if (currentPlayerSkill != nullptr) SetSkillLogic();
}

void PlayerSkill::ActivateSkill(const SkillSo* skillSo) {
    currentPlayerSkill = skillSo;
    SetSkillLogic();
}

void PlayerSkill::DeactivateSkill() {
    currentPlayerSkill = nullptr;
    onUseSkill.RemoveAllListeners();
    SwitchOffAllSkills();
    SetVisible(skillJoystickUI, false);
    SetVisible(skillBtnUI, false);
}

void PlayerSkill::SwitchOffAllSkills() {
    for (SKILLBase* skill : std::array<SKILLBase*, 7>{skillGuardianBoulder, skillHook, skillLeap, skillTimeLapse,
                                                      skillShamanVision, skillGrapplingHook, skillJoystick})
        SetSwitchedOn(skill, false);
}

void PlayerSkill::SetSkillLogic() {
    const SkillSo* skill = currentPlayerSkill;
    if (skill == nullptr) {
        SwitchOffAllSkills();
        SetVisible(skillJoystickUI, false);
        SetVisible(skillBtnUI, false);
        return;
    }
    SKILLBase* chosen = GetSkillScript(skill);
    // A component already on stays on, so it is not activated a second time.
    for (SKILLBase* other : std::array<SKILLBase*, 6>{skillGuardianBoulder, skillHook, skillLeap, skillTimeLapse,
                                                      skillShamanVision, skillGrapplingHook})
        if (other != chosen) SetSwitchedOn(other, false);
    // Without this, a second call would add PerformSkill again and one use would perform the skill
    // twice, or perform the previous skill too.
    onUseSkill.RemoveAllListeners();
    // The stick is left out of the loop above because the record's flag decides its state, not the
    // skill's kind.
    SetSwitchedOn(skillJoystick.Get(), skill->useJoystickIndicatorSkill);
    SetSprite(joystickSkillIcon, skill->skillIcon);
    SetSprite(skillCdImage, skill->skillIcon);
    SetSprite(bgskillCdImage, skill->skillIcon);
    useJoystickIndicatorSkill = skill->useJoystickIndicatorSkill;
    ShowSkillControls();
    if (chosen == nullptr) {
        engine::Log::Warning("PlayerSkill on " + gameObject().name + ": no component performs \"" + skill->id + "\"");
        return;
    }
    chosen->SetEnabled(true);
    onUseSkill.AddListener(engine::WeakCallback(chosen, &SKILLBase::PerformSkill));
}

void PlayerSkill::ShowSkillControls() {
    SetVisible(skillBtnUI, !useJoystickIndicatorSkill);
    SetVisible(skillJoystickUI, useJoystickIndicatorSkill);
}

SKILLBase* PlayerSkill::GetSkillScript(const SkillSo* skillSo) const {
    if (skillSo == nullptr) return nullptr;
    switch (skillSo->skillEnum) {
        case BasicSkills::GUARDIAN_BOULDER: return skillGuardianBoulder.Get();
        case BasicSkills::CHRONO_FLASH: return skillTimeLapse.Get();
        case BasicSkills::FLESH_HOOK: return skillHook.Get();
        case BasicSkills::SHAMAN_VISION: return skillShamanVision.Get();
        case BasicSkills::BOINK: return skillLeap.Get();
        case BasicSkills::GRAPPLING_HOOK: return skillGrapplingHook.Get();
    }
    // Reached only by a value that matches no case. A known skill whose component is not assigned
    // returns null above and does not fall back to this one.
    return skillShamanVision.Get();
}

void PlayerSkill::UseSkill() {
    const PlayerManager* hub = playerManager.Get();
    if (hub != nullptr && (hub->IsPlayerDead() || hub->freezePlayer)) return;
    if (currentPlayerSkill == nullptr || skillIsCooldown) return;
    // The cooldown starts before the event, so a listener that calls UseSkill again is turned
    // away. A hook's PerformSkill starts it once more, which sets the same full duration.
    SetCooldownSkill();
    onUseSkill.Invoke();
}

void PlayerSkill::SetCooldownSkill() {
    if (currentPlayerSkill == nullptr) return;
    skillIsCooldown = true;
    currentCdSkillTimer = CooldownOf(*currentPlayerSkill);
}

void PlayerSkill::Tick() {
    if (currentPlayerSkill == nullptr) return;
    // A freeze holds the cooldown too: the timer keeps its value until the player is released.
    if (const PlayerManager* hub = playerManager.Get(); hub != nullptr && hub->freezePlayer) return;
    // Runs before the key is read, so a press in the very frame the cooldown ends already counts.
    RunCooldown();
    if (engine::Input::GetKeyDown(skillInputKey) && currentPlayerSkill->canUseHotkey) UseSkill();
}

void PlayerSkill::RunCooldown() {
    if (!skillIsCooldown) return;
    const float duration = CooldownOf(*currentPlayerSkill);
    currentCdSkillTimer -= engine::Time::deltaTime;
    // No duration: over at once and full, never a division by zero.
    const float fill = duration > 0.0f ? (duration - currentCdSkillTimer) / duration : 1.0f;
    // With a duration of 4 s and 1 s left the fill is (4 - 1) / 4 = 0.75. The last step can take
    // the timer below zero, which would give slightly more than 1 without the clamp.
    if (engine::Image* image = skillCdImage.Get()) image->SetFillAmount(engine::Clamp01(fill));
    if (currentCdSkillTimer > 0.0f) return;
    ShowSkillControls();
    // Listeners run while skillIsCooldown is still true, so a UseSkill called from one of them
    // does nothing.
    onFinishCooldown.Invoke();
    skillIsCooldown = false;
}

}  // namespace game

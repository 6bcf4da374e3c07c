#pragma once
// The skill holder: at most one active skill at a time. It switches on the one skill
// component that performs it (and the aiming stick for a thrown skill), shows the skill
// button or the stick, runs the cooldown with its fill and reads the skill key.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/core/records/SkillSo.h"
#include "game/player/skills/SKILLGrapplingHook.h"
#include "game/player/skills/SKILLGuardianBoulder.h"
#include "game/player/skills/SKILLHook.h"
#include "game/player/skills/SKILLJoystick.h"
#include "game/player/skills/SKILLLeap.h"
#include "game/player/skills/SKILLShamanVision.h"
#include "game/player/skills/SKILLTimelapse.h"

namespace game {

class PlayerManager;

class PlayerSkill : public engine::Component {
public:
    const SkillSo* currentPlayerSkill = nullptr;  // the active skill; designers may preset one
    engine::KeyCode skillInputKey = engine::KeyCode::Q;
    engine::Event<> onUseSkill;        // the active skill's PerformSkill listens
    engine::Event<> onFinishCooldown;  // the hook skills listen
    bool skillIsCooldown = false;
    float currentCdSkillTimer = 0.0f;  // seconds of cooldown left

    engine::Ref<SKILLGuardianBoulder> skillGuardianBoulder;
    engine::Ref<SKILLHook> skillHook;
    engine::Ref<SKILLLeap> skillLeap;
    engine::Ref<SKILLTimelapse> skillTimeLapse;
    engine::Ref<SKILLShamanVision> skillShamanVision;
    engine::Ref<SKILLGrapplingHook> skillGrapplingHook;
    engine::Ref<engine::Image> skillCdImage;       // the cooldown fill, rising from 0 to 1
    engine::Ref<engine::Image> bgskillCdImage;     // the icon behind it
    engine::Ref<engine::Image> joystickSkillIcon;  // the icon on the stick
    engine::Ref<engine::GameObject> skillJoystickUI;
    engine::Ref<engine::GameObject> skillBtnUI;

    engine::Ref<PlayerManager> playerManager;  // found at creation
    bool useJoystickIndicatorSkill = false;    // the active skill is aimed with the stick
    engine::Ref<SKILLJoystick> skillJoystick;  // found at creation

    void OnCreate() override;
    void OnFirstFrame() override;
    // The cooldown and the skill key, while there is an active skill and the player is not frozen.
    void Tick() override;

    void ActivateSkill(const SkillSo* skillSo);
    void DeactivateSkill();
    // Switches on the active skill's component and shows its control; with none, hides both.
    void SetSkillLogic();
    // Starts the cooldown and performs the skill; nothing while dead, frozen, cooling down or
    // without a skill.
    void UseSkill();
    // Starts the cooldown without performing anything.
    void SetCooldownSkill();
    // The component for the record's skill; an unknown skill gives Shaman Vision.
    SKILLBase* GetSkillScript(const SkillSo* skillSo) const;

private:
    void SwitchOffAllSkills();
    void ShowSkillControls();
    void RunCooldown();
};

}  // namespace game

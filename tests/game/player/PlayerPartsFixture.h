/*
 * A test calls StartLevel, which registers BuildLevel as the builder of the level scene and loads
 * that scene. BuildLevel runs again on every later load, so a reload gives a fresh ground, HUD and
 * player. It makes the HUD first and the player last, because AddPlayerParts wires the player's
 * components to HUD objects that must already exist. Each build overwrites the fixture's pointers,
 * so a pointer copied before a reload must not be used after it. The preset skill and health are
 * read during a build and have to be set before it.
 */
#pragma once
// The whole player of a level scene: health, interaction, carried treasure, the skill holder
// with the six skills and the aiming stick, and its skill controls, in a registered level
// scene that a death reloads. The progress, settings and audio services persist across
// reloads; a stand-in shows the death text.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllers.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/core/ServiceHooks.h"
#include "game/core/records/SkillSo.h"
#include "game/player/DeathTextDisplay.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerFixture.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerSkill.h"
#include "game/player/PlayerTreasureCollect.h"
#include "game/services/AudioManager.h"

namespace player_testing {

inline constexpr const char* kPartsLevelScene = "Test Level";
// StartLevel gives this layer its name and AddPlayerParts looks the mask up by that name, so the
// naming has to come first.
inline constexpr int kInteractableLayer = 9;

// Registers itself as the death text service when created and withdraws when destroyed, so a
// reload leaves no hook to a dead object. The recorded texts go with it, and each build starts
// with an empty list.
class FakeDeathText : public engine::Component, public game::DeathTextDisplay {
public:
    std::vector<std::string> shown;
    void OnCreate() override { game::ServiceHook<game::DeathTextDisplay>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::DeathTextDisplay>::Clear(this); }
    void ShowDeathText(const std::string& text) override { shown.push_back(text); }
};

// A skill component that counts its activations and performances.
struct SkillCounts {
    int activations = 0;
    int performed = 0;
};
// Wraps a real skill so a test can count calls without changing what the skill does. It derives
// from the skill, so it fits wherever the holder expects that type. The count rises before the
// call is passed on, so a call counts even when the skill itself returns early.
template <class Skill>
class Counted : public Skill, public SkillCounts {
public:
    void OnActivateSkill() override {
        ++activations;
        Skill::OnActivateSkill();
    }
    void PerformSkill() override {
        ++performed;
        Skill::PerformSkill();
    }
};
// The skill and its counters are separate bases of the same object, so only a dynamic cast gets
// from one to the other. The pointer must not be null, and a skill that is not wrapped in Counted
// makes the cast throw std::bad_cast.
inline SkillCounts& CountsOf(game::SKILLBase* skill) { return dynamic_cast<SkillCounts&>(*skill); }

// One record per skill, by BasicSkills value; cooldowns 1 to 6 s.
inline std::array<game::SkillSo, 6> MakeSkillRecords() {
    // Returned by value, while the fixture and the holder refer to a record by pointer, so a test
    // has to keep the array alive as long as the level uses it.
    std::array<game::SkillSo, 6> skills;
    for (int i = 0; i < 6; ++i) {
        game::SkillSo& s = skills[static_cast<std::size_t>(i)];
        s.id = "skill_" + std::to_string(i);
        s.skillEnum = static_cast<game::BasicSkills>(i);
        // Distinct durations let a test tell from the cooldown which skill ran: index 2 gets 3 s.
        s.skillCooldownDuration = static_cast<float>(i + 1);
        s.skillIcon = "icon_" + std::to_string(i);
        s.canUseHotkey = true;
        // Only the two hooks are aimed with the stick; the other four are triggered without it.
        s.useJoystickIndicatorSkill = s.skillEnum == game::BasicSkills::FLESH_HOOK ||
                                      s.skillEnum == game::BasicSkills::GRAPPLING_HOOK;
    }
    return skills;
}

class PlayerPartsFixture : public PlayerFixture {
protected:
    // Services in the base scene, then the level scene loaded and its first frame run.
    void StartLevel() {
        // A failed assertion here returns from StartLevel only. The calling test goes on unless it
        // checks for the failure itself.
        ASSERT_TRUE(engine::LayerMask::SetLayerName(kInteractableLayer, "Interactable"));
        engine::AnimatorController c("Player Parts Test", "Idle");
        c.AddParameter(engine::AnimatorParameter::Bool("Idle"));
        c.AddState("Idle", "idle", 1.0f, true);
        for (int i = 1; i <= 3; ++i) c.AddState("dead " + std::to_string(i), "dead" + std::to_string(i), 2.0f);
        // The states the skills play.
        for (const char* state : {"Guardian Boulder", "Jump", "Start Hook", "Pull Hook", "Finish Hook"})
            c.AddState(state, state, 1.0f);
        // Registered once and kept in a member, because each build of the scene gives the new
        // animator this same controller.
        modelController = engine::AnimatorControllers::Register(std::move(c));
        MakeServices();
        engine::GameObject* audioObject = engine::CreateObject("AudioManager");
        audio = audioObject->AddComponent<game::AudioManager>();
        audio->audioSource = engine::CreateObject("SFX", audioObject)->AddComponent<engine::AudioSource>();
        // The builder captures the fixture, so the scene must not be loaded after the fixture is
        // gone.
        world().registry().Register(kPartsLevelScene, 1, [this](engine::Scene&) { BuildLevel(); });
        world().LoadScene(kPartsLevelScene);
        Frame(2);
        // The pointer starts null and is set only while a player is being built, so this catches a
        // load that never ran the builder.
        ASSERT_NE(healthPart, nullptr) << "the level scene was built";
    }

    virtual void BuildLevel() {
        pad = nullptr;  // the controls of an earlier load went with it
        deathText = engine::CreateObject("GameplayUI")->AddComponent<FakeDeathText>();
        engine::GameObject* ground = engine::CreateObject("Ground");
        // With a thickness of 1, this puts the top of the ground at y = 0.
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<engine::BoxCollider>()->size = {60.0f, 1.0f, 60.0f};
        engine::GameObject* hud = engine::CreateObject("HUD");
        skillButton = engine::CreateObject("SkillButton", hud);
        skillStickUi = engine::CreateObject("SkillJoystick", hud);
        aimStick = skillStickUi->AddComponent<engine::Joystick>();
        aimStick->widgetName = "aim";
        cooldownFill = engine::CreateObject("SkillCooldownFill", skillButton)->AddComponent<engine::Image>();
        cooldownFill->SetFillAmount(0.0f);
        cooldownBack = engine::CreateObject("SkillIcon", skillButton)->AddComponent<engine::Image>();
        stickIcon = engine::CreateObject("SkillJoystickIcon", skillStickUi)->AddComponent<engine::Image>();
        stickButtonFace = engine::CreateObject("SkillButtonFace", hud);
        interactButton = engine::CreateObject("ButtonInteract", hud);
        interactCaption = engine::CreateObject("Label", interactButton)->AddComponent<engine::Text>();
        keyHint = engine::CreateObject("InteractHint", hud);
        keyHintText = engine::CreateObject("Label", keyHint)->AddComponent<engine::Text>();
        // Comes last because the player's parts take the buttons, images and texts made above.
        MakePlayer();
    }

    void AddPlayerParts(engine::GameObject& p) override {
        // The model already exists when the parts are added, and both the animator and the body
        // renderer hang on it.
        animator = model->gameObject().AddComponent<engine::Animator>();
        animator->SetController(modelController);
        p.AddComponent<game::PlayerAnimator>()->animator = animator;
        body = engine::CreateObject("Body", &model->gameObject())->AddComponent<engine::SkinnedMeshRenderer>();
        body->material = "mat skin";
        engine::GameObject* spare = engine::CreateObject("SpareBody", &p);
        // A second renderer that starts inactive and has its own material, so a test can tell
        // which of the two was changed.
        spare->SetActive(false);
        spareBody = spare->AddComponent<engine::SkinnedMeshRenderer>();
        spareBody->material = "mat spare";
        // Goes up by one per build and is not reset, so a test can see that a death really
        // reloaded the level.
        ++levelBuilds;
        healthPart = p.AddComponent<game::PlayerHealth>();
        healthPart->setHealth = presetHealth;
        blood = engine::CreateObject("BloodVfx", &p);
        blood->SetActive(false);
        healthPart->bloodVfx = blood;
        interact = p.AddComponent<game::PlayerInteract>();
        interact->interactableLayer = engine::LayerMask::GetMask("Interactable");
        interact->radiusInteract = 1.5f;
        interact->interactBtn = interactButton;
        interact->interactBtnText = interactCaption;
        interact->interactHotkeyUI = keyHint;
        interact->interactText = keyHintText;
        treasure = p.AddComponent<game::PlayerTreasureCollect>();
        grabPoint = engine::CreateObject("Hand", &p);
        treasure->treasureGrabPoint = grabPoint;

        // The skill components stay off until the holder switches one on.
        boulder = Off(p.AddComponent<Counted<game::SKILLGuardianBoulder>>());
        timelapse = Off(p.AddComponent<Counted<game::SKILLTimelapse>>());
        hook = Off(p.AddComponent<Counted<game::SKILLHook>>());
        vision = Off(p.AddComponent<Counted<game::SKILLShamanVision>>());
        leap = Off(p.AddComponent<Counted<game::SKILLLeap>>());
        grapple = Off(p.AddComponent<Counted<game::SKILLGrapplingHook>>());
        stickSkill = Off(p.AddComponent<Counted<game::SKILLJoystick>>());
        stickSkill->skillJoystick = aimStick;
        stickSkill->skillBtnTrigger = stickButtonFace;
        pivot = engine::CreateObject("IndicatorPivot", &p);
        indicator = engine::CreateObject("IndicatorRender", pivot);
        // The indicator starts hidden under its pivot.
        indicator->SetActive(false);
        stickSkill->indicatorPivot = pivot;
        stickSkill->indicatorRender = indicator;
        // The stick's release throws, as level scenes wire it.
        aimStick->onPointerUp.AddSceneListener(engine::WeakCallback(stickSkill, &game::SKILLJoystick::PerformSkill));
        skills = p.AddComponent<game::PlayerSkill>();
        skills->skillGuardianBoulder = boulder;
        skills->skillTimeLapse = timelapse;
        skills->skillHook = hook;
        skills->skillShamanVision = vision;
        skills->skillLeap = leap;
        skills->skillGrapplingHook = grapple;
        skills->skillCdImage = cooldownFill;
        skills->bgskillCdImage = cooldownBack;
        skills->joystickSkillIcon = stickIcon;
        skills->skillBtnUI = skillButton;
        skills->skillJoystickUI = skillStickUi;
        // Null unless a test chose a skill beforehand, in which case the player starts the level
        // with it.
        skills->currentPlayerSkill = presetSkill;
    }

    // Down for one frame, then up.
    void Tap(engine::KeyCode key) {
        Hold(key);
        Frame();
        // Only this key is released, so others a test is holding stay down. The second frame lets
        // the release be noticed before the test goes on.
        world().input.held.erase(key);
        Frame();
    }

    template <class T>
    static T* Off(T* component) {
        // Hands back the same pointer with its own type, so adding a component, switching it off
        // and storing it fit in one statement.
        component->SetEnabled(false);
        return component;
    }

    // The joystick skill is left out because it only aims for others and is not one of the six.
    std::array<game::SKILLBase*, 6> SkillComponents() const { return {boulder, timelapse, hook, vision, leap, grapple}; }

    const game::SkillSo* presetSkill = nullptr;
    float presetHealth = 100.0f;
    int levelBuilds = 0;
    const engine::AnimatorController* modelController = nullptr;
    // From here down the pointers belong to the latest build of the level, except audio, which
    // StartLevel makes once outside it.
    engine::Animator* animator = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    engine::SkinnedMeshRenderer* spareBody = nullptr;
    game::AudioManager* audio = nullptr;
    FakeDeathText* deathText = nullptr;
    engine::GameObject* skillButton = nullptr;
    engine::GameObject* skillStickUi = nullptr;
    engine::Joystick* aimStick = nullptr;
    engine::Image* cooldownFill = nullptr;
    engine::Image* cooldownBack = nullptr;
    engine::Image* stickIcon = nullptr;
    engine::GameObject* stickButtonFace = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::GameObject* indicator = nullptr;
    engine::GameObject* interactButton = nullptr;
    engine::Text* interactCaption = nullptr;
    engine::GameObject* keyHint = nullptr;
    engine::Text* keyHintText = nullptr;
    game::PlayerHealth* healthPart = nullptr;
    engine::GameObject* blood = nullptr;
    game::PlayerInteract* interact = nullptr;
    game::PlayerTreasureCollect* treasure = nullptr;
    engine::GameObject* grabPoint = nullptr;
    game::SKILLGuardianBoulder* boulder = nullptr;
    game::SKILLTimelapse* timelapse = nullptr;
    game::SKILLHook* hook = nullptr;
    game::SKILLShamanVision* vision = nullptr;
    game::SKILLLeap* leap = nullptr;
    game::SKILLGrapplingHook* grapple = nullptr;
    game::SKILLJoystick* stickSkill = nullptr;
    game::PlayerSkill* skills = nullptr;
};

}  // namespace player_testing

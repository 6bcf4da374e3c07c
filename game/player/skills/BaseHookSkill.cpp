/*
 * Runs a hook throw as a chain of states: wind-up, flight, pull, finish. PerformSkill locks the
 * player's movement and starts the WindUp routine, which releases the hook; Tick then moves it
 * through Fly until the range end or a hit calls OnPullingHook, and from there through the
 * subclass's Pull. The flags windingUp_, isHooking and isPullingHook hold the state, and
 * IsThrowing joins them to refuse a second throw. A started throw has to end in FinishHook, since
 * that is where movement is switched on again.
 */
#include "game/player/skills/BaseHookSkill.h"

#include <glm/glm.hpp>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/support/Log.h"
#include "engine/support/Time.h"
#include "game/player/ObjectVisibility.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerDamager.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkill.h"
#include "game/services/AudioManager.h"
#include "game/services/UtilityCode.h"

namespace game {

namespace {

void SetSwitchedOn(engine::Component* component, bool on) {
    if (component != nullptr) component->SetEnabled(on);
}

}  // namespace

void BaseHookSkill::OnCreate() {
    skillJoystickController = GetComponent<SKILLJoystick>();
    playerSkill = GetComponent<PlayerSkill>();
    playerManager_ = GetComponent<PlayerManager>();
}

PlayerManager* BaseHookSkill::Hub() const { return playerManager_.Get(); }

void BaseHookSkill::OnActivated() {
    // The stick calls PerformSkill directly, without passing through PlayerSkill::UseSkill, so the
    // dead check and the cooldown start are repeated there.
    if (SKILLJoystick* stick = skillJoystickController.Get())
        performListener_ = engine::ScopedListener(this, stick, stick->onPerformSkill, &BaseHookSkill::PerformSkill);
    if (PlayerSkill* holder = playerSkill.Get())
        cooldownListener_ =
            engine::ScopedListener(this, holder, holder->onFinishCooldown, &BaseHookSkill::OnFinishCooldown);
    SKILLBase::OnActivated();
}

void BaseHookSkill::OnDeactivated() {
    performListener_.Reset();
    cooldownListener_.Reset();
    if (IsThrowing()) {
        // The wind-up has to be stopped before FinishHook; if it ran on, it would show the hook
        // and set isHooking after the throw had been closed.
        if (windUp_) engine::StopRoutine(windUp_);
        windUp_ = {};
        windingUp_ = false;
        FinishHook();
    }
    SKILLBase::OnDeactivated();
}

void BaseHookSkill::OnActivateSkill() {
    SKILLBase::OnActivateSkill();
    if (SKILLJoystick* stick = skillJoystickController.Get()) stick->OnActivateSkill();
    SetVisible(hookSkinnedMesh, true);
}

void BaseHookSkill::OnDeactivateSkill() {
    SetVisible(hookSkinnedMesh, false);
    if (SKILLJoystick* stick = skillJoystickController.Get()) stick->OnDeactivateSkill();
    SKILLBase::OnDeactivateSkill();
}

void BaseHookSkill::OnFinishCooldown() {
    SKILLJoystick* stick = skillJoystickController.Get();
    if (stick == nullptr) return;
    // Undoes the swap made in PerformSkill, where the button cover replaces the stick for the
    // length of the cooldown.
    SetVisible(stick->skillBtnTrigger, false);
    if (engine::Joystick* widget = stick->skillJoystick.Get()) widget->gameObject().SetActive(true);
}

void BaseHookSkill::PerformSkill() {
    // A second release while the hook is out (a cooldown shorter than the throw) would restart
    // a throw over a live one; a dead player throws nothing.
    if (IsThrowing()) return;
    if (const PlayerManager* hub = Hub(); hub != nullptr && hub->IsPlayerDead()) return;
    // Runs ahead of the cancel check, so a cancelled release has gone through SkillLogic as well.
    SkillLogic();
    SKILLJoystick* stick = skillJoystickController.Get();
    if (stick != nullptr && stick->isHoveringCancel) {
        // The flag is used up here; left set, it would cancel the next throw too. Returning at
        // this point also skips the cooldown start, the movement lock and the wind-up below.
        stick->isHoveringCancel = false;
        return;
    }
    if (PlayerSkill* holder = playerSkill.Get()) holder->SetCooldownSkill();
    // The range end is stored as a world point, so the flight keeps its target even if the marker
    // moves afterwards.
    if (engine::GameObject* rangeEnd = maxRangePointHook.Get()) hookMaxRangePoint = rangeEnd->transform().position();
    PlaySfx(startHookSfx);
    if (stick != nullptr) {
        SetVisible(stick->skillBtnTrigger, true);
        if (engine::Joystick* widget = stick->skillJoystick.Get()) widget->gameObject().SetActive(false);
    }
    if (PlayerManager* hub = Hub()) SetSwitchedOn(hub->playerMovement.Get(), false);
    CrossFadePlayer(kStartHookState, kHookCrossFade);
    if (stick != nullptr)
        if (engine::GameObject* aimed = stick->indicatorEndPoint.Get()) UtilityCode::LookAtYOnly(transform(), aimed->transform());
    // During the wind-up isHooking and isPullingHook are both false, so this flag alone makes
    // IsThrowing true and blocks another throw.
    windingUp_ = true;
    windUp_ = engine::StartRoutine(Player(), WindUp());
    if (!windUp_) {
        // Refused (the player is switched off): nothing flies, so the player must not stay locked.
        windingUp_ = false;
        FinishHook();
    }
}

engine::Routine BaseHookSkill::WindUp() {
    co_await engine::WaitSeconds{kWindUpSeconds};
    windingUp_ = false;
    // The routine is about to end, so its handle is dropped and OnDeactivated will not try to stop
    // it later.
    windUp_ = {};
    PlaySfx(hookThrowSfx);
    SetVisible(chainHookModel, true);
    SetVisible(hookModel, true);
    // Set before the trigger goes on, because OnHookHitSomething ignores contacts while isHooking
    // is false.
    isHooking = true;
    SetSwitchedOn(hookTriggerCol.Get(), true);
}

void BaseHookSkill::Tick() {
    if (isHooking) {
        Fly();
    } else if (isPullingHook) {
        // The frame that ends the flight does not pull as well; the first Pull comes with the next
        // Tick.
        Pull();
    }
}

void BaseHookSkill::Fly() {
    if (MoveHookTowards(hookMaxRangePoint, kRangeEndReach)) {
        engine::Log::Info("HOok reach max range, pull now");
        OnPullingHook();
    }
}

void BaseHookSkill::LateTick() {
    LateStep();
    SKILLJoystick* stick = skillJoystickController.Get();
    if (stick == nullptr) return;
    const engine::GameObject* cancel = stick->cancelIndicator.Get();
    // The aiming indicator follows the cancel area: it is shown in the frames where that area is
    // active and hidden in the others.
    if (cancel != nullptr && cancel->activeInHierarchy()) {
        stick->ActivateSkillIndicator();
    } else {
        stick->DeactivateSkillIndicator();
    }
}

void BaseHookSkill::OnHookHitSomething(HookableTag* hooked) {
    // Only a hook in flight catches; after the first hit of a flight the rest are ignored.
    if (hooked == nullptr || currentHookedObj || !isHooking) return;
    // Listeners of onHooked may destroy the object, so it is looked up again through the reference
    // before the catch. The pull starts either way, and the hook comes back.
    const engine::Ref<HookableTag> tag = hooked;
    hooked->OnHooked();
    if (HookableTag* still = tag.Get()) CatchHooked(*still);
    OnPullingHook();
}

void BaseHookSkill::OnPullingHook() {
    SetSwitchedOn(hookTriggerCol.Get(), false);
    // Clearing this flag also closes the flight to further hits, even when the catch held nothing
    // in currentHookedObj.
    isHooking = false;
    isPullingHook = true;
    CrossFadePlayer(kPullHookState, kHookCrossFade);
}

void BaseHookSkill::FinishHook() {
    PlaySfx(hookEndSfx);
    SetVisible(chainHookModel, false);
    SetVisible(hookModel, false);
    if (engine::GameObject* hook = hookModel.Get())
        if (engine::GameObject* rest = defaultHookPos.Get()) hook->transform().SetPosition(rest->transform().position());
    // A reference left here would make OnHookHitSomething ignore every hit of the next throw.
    currentHookedObj = nullptr;
    isHooking = false;
    isPullingHook = false;
    CrossFadePlayer(kFinishHookState, kFinishCrossFade);
    if (PlayerManager* hub = Hub()) SetSwitchedOn(hub->playerMovement.Get(), true);
    SetSwitchedOn(hookTriggerCol.Get(), false);
}

void BaseHookSkill::PlayHitEffects() {
    if (engine::ParticleEffect* vfx = hookHitVfx.Get()) {
        if (const engine::GameObject* hook = hookModel.Get())
            vfx->transform().SetPosition(hook->transform().position());
        vfx->Play();
    }
    if (engine::AudioSource* sfx = hookHitSfx.Get()) sfx->Play();
    SetSwitchedOn(hookTriggerCol.Get(), false);
}

void BaseHookSkill::HoldHooked(HookableTag& hooked) {
    currentHookedObj = &hooked;
    engine::Log::Info("Hook hit: " + hooked.gameObject().name + " pull now");
}

bool BaseHookSkill::MoveHookTowards(const engine::Vec3& target, float reach) {
    engine::GameObject* hook = hookModel.Get();
    if (hook == nullptr) return true;  // nothing to move: the step is over at once
    engine::Transform& t = hook->transform();
    // At 20 units per second a frame of 0.02 s moves the hook 0.4 units. From 0.5 units away that
    // leaves 0.1, which is within the flight's reach of 0.2, so the step reports arrival.
    t.SetPosition(engine::MoveTowards(t.position(), target, hookSpeed * engine::Time::deltaTime));
    ScaleChainTo(t.position());
    return glm::distance(t.position(), target) < reach;
}

void BaseHookSkill::ScaleChainTo(const engine::Vec3& end) {
    engine::GameObject* chain = chainHookModel.Get();
    if (chain == nullptr) return;
    engine::Transform& t = chain->transform();
    // The length is measured from the chain's own position to the hook: 6 units with an offset of
    // 0.5 give a Z scale of 3. The other two axes keep their scale.
    t.localScale.z = glm::distance(end, t.position()) * chainHookScaleOffset;
}

void BaseHookSkill::Arrive(HookableTag& hooked) {
    // The arrival event may destroy the object, so the damager is searched for only if the tag
    // still exists.
    const engine::Ref<HookableTag> tag = &hooked;
    hooked.OnArriveAtHooker();
    HookableTag* still = tag.Get();
    if (still == nullptr) return;
    if (PlayerDamager* hurt = still->gameObject().GetComponentInChildren<PlayerDamager>()) hurt->DamagePlayer();
}

void BaseHookSkill::CrossFadePlayer(std::string_view state, float seconds) {
    const PlayerManager* hub = Hub();
    const PlayerAnimator* relay = hub != nullptr ? hub->playerAnimator.Get() : nullptr;
    if (engine::Animator* animator = relay != nullptr ? relay->animator.Get() : nullptr)
        animator->CrossFadeInFixedTime(state, seconds);
}

void BaseHookSkill::PlaySfx(const engine::AudioClip* clip) {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySound(clip);
}

}  // namespace game

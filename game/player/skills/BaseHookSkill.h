#pragma once
// What the flesh hook and the grappling hook share: a hook on a chain thrown where the aiming
// stick points. A throw winds up for a moment, flies to the end of its range or to the first
// hookable object it touches, is pulled back, and finishes with the player free to move. The
// subclasses say what a catch does and what the pull moves.
#include <string_view>

#include "engine/animation/ParticleEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedListener.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"
#include "game/player/skills/HookableTag.h"
#include "game/player/skills/SKILLBase.h"
#include "game/player/skills/SKILLJoystick.h"

namespace game {

class PlayerSkill;
class PlayerManager;

class BaseHookSkill : public SKILLBase {
public:
    static constexpr float kWindUpSeconds = 0.3f;
    static constexpr float kRangeEndReach = 0.2f;  // the flight ends this close to the range end
    static constexpr float kHookCrossFade = 0.1f;
    static constexpr float kFinishCrossFade = 0.05f;
    static constexpr const char* kStartHookState = "Start Hook";
    static constexpr const char* kPullHookState = "Pull Hook";
    static constexpr const char* kFinishHookState = "Finish Hook";

    engine::Ref<SKILLJoystick> skillJoystickController;  // found at creation
    engine::Ref<engine::GameObject> hookSkinnedMesh;     // the hook worn on the model while active
    engine::Ref<PlayerSkill> playerSkill;                // found at creation
    engine::Ref<engine::ParticleEffect> hookHitVfx;
    const engine::AudioClip* startHookSfx = nullptr;
    const engine::AudioClip* hookThrowSfx = nullptr;
    const engine::AudioClip* hookEndSfx = nullptr;
    engine::Ref<engine::AudioSource> hookHitSfx;
    engine::Ref<engine::GameObject> hookModel;          // the flying hook
    engine::Ref<engine::GameObject> chainHookModel;     // its local Z scale is the chain's length
    engine::Ref<engine::GameObject> maxRangePointHook;  // read when the hook is thrown
    engine::Ref<engine::GameObject> defaultHookPos;     // the hook's rest point on the player
    engine::Vec3 hookMaxRangePoint{0.0f};
    bool isHooking = false;      // flying out
    bool isPullingHook = false;  // coming back, or pulling the player
    engine::Ref<engine::Collider> hookTriggerCol;  // on only while the hook flies out
    float hookSpeed = 20.0f;                       // units per second, out and back
    float chainHookScaleOffset = 1.0f;             // chain scale per unit of length
    engine::Ref<HookableTag> currentHookedObj;

    void OnCreate() override;
    void OnActivated() override;
    // A hook switched off mid-throw finishes at once, so the player is never left unable to move.
    void OnDeactivated() override;
    void Tick() override;
    void LateTick() override;

    // The throw. Ignored while a throw is under way or the player is dead; a release over the
    // cancel area clears the cancel flag and throws nothing.
    void PerformSkill() override;
    void OnActivateSkill() override;
    void OnDeactivateSkill() override;
    void OnFinishCooldown() override;

    // The hook's trigger touched a hookable object. Only the first one met in a flight counts.
    void OnHookHitSomething(HookableTag* hooked);
    void OnPullingHook();
    // Back to ready: the hook hidden at its rest point, the player free to move.
    virtual void FinishHook();

    // Winding up, flying or pulling.
    bool IsThrowing() const { return windingUp_ || isHooking || isPullingHook; }

protected:
    // What a hit does to the hooked object before the pull starts.
    virtual void CatchHooked(HookableTag& hooked) = 0;
    // One frame of the pull.
    virtual void Pull() = 0;
    // Late in the frame, after everything has moved.
    virtual void LateStep() {}

    engine::GameObject& Player() const { return gameObject(); }
    PlayerManager* Hub() const;
    // The hit effect and sound where the hook is, and the trigger off.
    void PlayHitEffects();
    void HoldHooked(HookableTag& hooked);
    // Moves the hook toward `target` at hookSpeed and stretches the chain after it; true once
    // the hook is within `reach`.
    bool MoveHookTowards(const engine::Vec3& target, float reach);
    void ScaleChainTo(const engine::Vec3& end);
    // The hooked object arrived: its event, then the hurt it carries, if any.
    void Arrive(HookableTag& hooked);
    void CrossFadePlayer(std::string_view state, float seconds);
    void PlaySfx(const engine::AudioClip* clip);

private:
    engine::Routine WindUp();
    void Fly();

    engine::Ref<PlayerManager> playerManager_;
    engine::ScopedListener performListener_;
    engine::ScopedListener cooldownListener_;
    engine::RoutineHandle windUp_;
    bool windingUp_ = false;
};

}  // namespace game

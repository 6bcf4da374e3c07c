#pragma once
// Turning toward the camera or the player. The player is found through PlayerLocator at the
// first frame; in a scene without one the behaviours log once and wait (LookatPlayer looks
// again each frame) or stay as they are (SetLookAtPlayer, until LookAtPlayer is called again).
#include "engine/animation/LookAtAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Faces the main camera every frame (signs, billboards).
class LookAtMainCamera : public engine::Component {
public:
    void Tick() override;

private:
    bool warned_ = false;
};

// Turns transformToLook toward the player, late in every frame, without tilting it. Bosses
// switch it on and off to start and stop the turning.
class LookatPlayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> transformToLook;
    engine::Ref<engine::GameObject> player;  // found at the first frame

    void OnFirstFrame() override;
    void LateTick() override;

private:
    bool FindPlayer();
    bool warnedPlayer_ = false;
    bool warnedTurner_ = false;
};

// Makes the player the look target of the look-at animator on its own object.
class SetLookAtPlayer : public engine::Component {
public:
    engine::Ref<engine::LookAtAnimator> lookAnimator;  // found at creation
    engine::Ref<engine::GameObject> player;            // found at the first frame

    void OnCreate() override;
    void OnFirstFrame() override;
    // Bound in scenes too: looks the player up again and hands it to the animator.
    void LookAtPlayer();
};

}  // namespace game

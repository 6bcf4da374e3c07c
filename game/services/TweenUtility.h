#pragma once
// Moves or turns one object with a linear tween and says when it arrives; designers bind
// its operations in scenes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/support/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace game {

class TweenUtility : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToMove;  // the object the tweens move or turn
    engine::Ref<engine::GameObject> target;        // kept for designers; the operations take their target
    float moveSpeed = 0.0f;                        // seconds the move tweens last
    float rotateSpeed = 0.0f;                      // seconds the turn tween lasts
    engine::Vec3 targetMoveVec3{0.0f, 0.0f, 0.0f};  // local position DoLocalMoveVec3 goes to
    engine::Event<> onCompleteMove;
    engine::Event<> onCompleteRotate;

    // To the target's world position as it is now.
    void DoMove(engine::Transform& target);
    void DoLocalMoveVec3();
    // To the target's world rotation as it is now, the shortest way.
    void DoRotate(engine::Transform& target);

private:
    engine::Transform* Mover() const;
};

}  // namespace game

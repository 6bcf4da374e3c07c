/*
 * Starts linear tweens that move or turn objectToMove and raises an event when one completes. Each
 * operation first resolves the object through Mover; when there is none it stops after the
 * warning, and its completion event is not raised. The completion callbacks use this component, so
 * they are tied to it through WeakCallback.
 */
#include "game/services/TweenUtility.h"

#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/tween/Tween.h"

namespace game {

engine::Transform* TweenUtility::Mover() const {
    engine::GameObject* go = objectToMove.Get();
    if (go == nullptr) engine::Log::Warning("TweenUtility on \"" + gameObject().name + "\": no objectToMove");
    return go != nullptr ? &go->transform() : nullptr;
}

// The parameter hides the field of the same name, so the field has no effect here.
void TweenUtility::DoMove(engine::Transform& target) {
    engine::Transform* mover = Mover();
    if (mover == nullptr) return;
    engine::Tween::Move(*mover, target.position(), moveSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::WeakCallback(this, [this] { onCompleteMove.Invoke(); }));
}

void TweenUtility::DoLocalMoveVec3() {
    engine::Transform* mover = Mover();
    if (mover == nullptr) return;
    engine::Tween::LocalMove(*mover, targetMoveVec3, moveSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::WeakCallback(this, [this] { onCompleteMove.Invoke(); }));
}

void TweenUtility::DoRotate(engine::Transform& target) {
    engine::Transform* mover = Mover();
    if (mover == nullptr) return;
    engine::Tween::Rotate(*mover, target.eulerAngles(), rotateSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::WeakCallback(this, [this] { onCompleteRotate.Invoke(); }));
}

}  // namespace game

#include "game/services/TweenUtility.h"

#include "engine/support/Log.h"
#include "engine/tween/Tween.h"

namespace game {

engine::Transform* TweenUtility::Mover() const {
    engine::GameObject* go = objectToMove.Get();
    if (go == nullptr) engine::Log::Warning("TweenUtility on \"" + gameObject().name + "\": no objectToMove");
    return go != nullptr ? &go->transform() : nullptr;
}

void TweenUtility::DoMove(engine::Transform& target) {
    engine::Transform* mover = Mover();
    if (mover == nullptr) return;
    engine::Ref<TweenUtility> self = this;
    engine::Tween::Move(*mover, target.position(), moveSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (TweenUtility* u = self.Get()) u->onCompleteMove.Invoke();
        });
}

void TweenUtility::DoLocalMoveVec3() {
    engine::Transform* mover = Mover();
    if (mover == nullptr) return;
    engine::Ref<TweenUtility> self = this;
    engine::Tween::LocalMove(*mover, targetMoveVec3, moveSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (TweenUtility* u = self.Get()) u->onCompleteMove.Invoke();
        });
}

void TweenUtility::DoRotate(engine::Transform& target) {
    engine::Transform* mover = Mover();
    if (mover == nullptr) return;
    engine::Ref<TweenUtility> self = this;
    engine::Tween::Rotate(*mover, target.eulerAngles(), rotateSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (TweenUtility* u = self.Get()) u->onCompleteRotate.Invoke();
        });
}

}  // namespace game

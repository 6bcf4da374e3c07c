/*
 * Turns a lever through one shared path: both public turns only choose the angles, and TurnTo
 * passes them on with rotateSpeed.
 */
#include "game/services/ObjectRotateTarget.h"

#include "engine/support/Log.h"
#include "game/services/UtilityCode.h"

namespace game {

void ObjectRotateTarget::OnFirstFrame() {
    // Without a lever at this point defaultRot keeps its set value, and OnRotateBacktoDefault
    // later turns to that.
    if (engine::GameObject* lever = leverObject.Get()) defaultRot = lever->transform().localEulerAngles();
}

void ObjectRotateTarget::OnRotate() { TurnTo(targetRot); }

void ObjectRotateTarget::OnRotateBacktoDefault() { TurnTo(defaultRot); }

void ObjectRotateTarget::TurnTo(const engine::Vec3& angles) {
    engine::GameObject* lever = leverObject.Get();
    if (lever == nullptr) {
        engine::Log::Warning("ObjectRotateTarget on \"" + gameObject().name + "\": no leverObject to turn");
        return;
    }
    UtilityCode::RotateInteract(lever->transform(), angles, rotateSpeed);
}

}  // namespace game

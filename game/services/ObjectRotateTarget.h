#pragma once
// A lever that turns to a set angle and back: it records where the lever stands at its first
// frame, and scenes bind OnRotate and OnRotateBacktoDefault to what pulls it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"

namespace game {

class ObjectRotateTarget : public engine::Component {
public:
    engine::Vec3 defaultRot{0.0f, 0.0f, 0.0f};  // local Euler angles, recorded at the first frame
    engine::Vec3 targetRot{0.0f, 0.0f, 0.0f};   // local Euler angles
    float rotateSpeed = 0.0f;                   // seconds per turn
    engine::Ref<engine::GameObject> leverObject;

    void OnFirstFrame() override;
    void OnRotate();
    void OnRotateBacktoDefault();

private:
    void TurnTo(const engine::Vec3& angles);
};

}  // namespace game

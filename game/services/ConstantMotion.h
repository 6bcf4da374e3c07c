#pragma once
// Steady motion of an object, frame after frame: sliding forward, spinning, a UI sprite
// turning in physics steps, and holding a child at its parent's origin.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/support/Math.h"

namespace game {

// Moves along its own forward direction, in world space; shooters set the speed of their bullets.
class ForwardMovement : public engine::Component {
public:
    float speed = 0.0f;  // units per second
    void Tick() override;
};

// Turns about its own up axis; the lava area and a boss set and reverse the speed.
class Rotate : public engine::Component {
public:
    float rotateSpeed = 0.0f;  // degrees per second
    void Tick() override;
};

// Turns objectToRotate (or its own object) by rotateDirection weights in the turned object's own space.
class RotatingObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> objectToRotate;
    float rotateSpeed = 0.0f;  // degrees per second
    engine::Vec3 rotateDirection{0.0f, 0.0f, 0.0f};
    void Tick() override;
};

// Turns its own object about its z axis by rotateSpeed degrees each physics step.
class GUISpriteRotate : public engine::Component {
public:
    float rotateSpeed = 1.0f;
    float rotation = 0.0f;  // kept for designers; nothing reads it
    void FixedTick() override;
};

// Holds its object at its parent's origin, unturned.
class ResetTransform : public engine::Component {
public:
    void Tick() override;
};

}  // namespace game

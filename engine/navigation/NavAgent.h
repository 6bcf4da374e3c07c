#pragma once
// A walker toward a destination. There is no navigation mesh: the agent walks a straight line
// in x/z at its speed, keeps its own height, passes through everything, and turns to face its
// motion at angularSpeed unless updateRotation is cleared. Agents move in the frame's
// animation phase, on game time, while switched on.
//
// hasPath holds from SetDestination until the agent is within max(stoppingDistance, 0.01) of
// the destination (measured in x/z); it then stops there. isStopped and a speed of 0 hold it
// in place without losing the path.
#include "engine/animation/Playback.h"
#include "engine/core/Component.h"
#include "engine/support/Math.h"

namespace engine {

class NavAgent : public Component, public Playback {
public:
    static constexpr float kArrivalTolerance = 0.01f;

    float speed = 3.5f;          // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool isStopped = false;
    bool updateRotation = true;

    // False (logged) for a point that is no number; the old path stays.
    bool SetDestination(const Vec3& point);
    Vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // The x/z distance still to walk to the destination; 0 without a path.
    float remainingDistance() const;
    // The motion of the last step, in units per second.
    Vec3 velocity() const { return velocity_; }

    // Puts the agent there at once and drops its path. False (logged) for a point that is no number.
    bool Warp(const Vec3& position);
    // Drops the path: the agent stands where it is.
    void ResetPath();

    void OnActivated() override;
    void OnDeactivated() override;
    // One step of walking, on game time.
    void AdvancePlayback(float gameDelta, float realDelta) override;

private:
    float ArrivalDistance() const;
    float FlatDistance() const;
    // Walks only while it has a path and is switched on.
    void UpdateMembership();

    Vec3 destination_{0.0f, 0.0f, 0.0f};
    Vec3 velocity_{0.0f, 0.0f, 0.0f};
    bool hasPath_ = false;
    bool joined_ = false;
};

}  // namespace engine

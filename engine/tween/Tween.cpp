/*
 * Builds a driver for each kind of tween and registers it with the current world's tween system,
 * which does the rest. The driver holds the end value and a reference to what it writes; the
 * system calls Begin once to capture the start, then Apply with eased progress at each update.
 * Nothing moves inside the call itself. The caller gets back a handle that carries just the
 * tween's id.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::Tween {
namespace {

// Unclamped, so easings that overshoot carry the value past its ends.
Vec3 Along(const Vec3& a, const Vec3& b, float k) { return a + (b - a) * k; }

// Angle in degrees of the shorter turn between two rotations. A quaternion and its negative are
// the same rotation, hence the abs; the min stops rounding from pushing the dot above 1, where
// acos gives NaN. The dot is the cosine of half the angle: a quarter turn gives about 0.707, acos
// 45 degrees, doubled to 90.
float AngleBetween(const Quat& a, const Quat& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

class PositionDriver : public TweenDriver {
public:
    PositionDriver(Transform& t, const Vec3& to, bool local) : t_(t), to_(to), local_(local) {}
    // Start and writes must use the same space, so the flag picks it here and again in Apply.
    void Begin() override { from_ = local_ ? t_.localPosition : t_.position(); }
    void Apply(float k) override {
        const Vec3 p = Along(from_, to_, k);
        if (local_) {
            t_.localPosition = p;
        } else {
            t_.SetPosition(p);
        }
    }
    // Meaningful only after Begin, as from_ is zero until then; a speed-based tween asks for it
    // right after.
    float Distance() const override { return glm::length(to_ - from_); }

private:
    Transform& t_;
    Vec3 from_{}, to_;
    bool local_;
};

class RotationDriver : public TweenDriver {
public:
    RotationDriver(Transform& t, const Quat& to, bool local) : t_(t), to_(to), local_(local) {}
    void Begin() override { from_ = local_ ? t_.localRotation : t_.rotation(); }
    void Apply(float k) override {
        // slerp takes the shorter arc; past the ends (overshooting easings) it extrapolates.
        const Quat q = glm::normalize(glm::slerp(from_, to_, k));
        if (local_) {
            t_.localRotation = q;
        } else {
            t_.SetRotation(q);
        }
    }
    float Distance() const override { return AngleBetween(from_, to_); }

protected:
    Transform& t_;
    Quat from_ = QuatIdentity();
    Quat to_;
    bool local_;
};

// The end rotation depends on where the transform stands when the tween starts, so Begin
// overwrites the identity handed to the base.
class LookAtDriver : public RotationDriver {
public:
    LookAtDriver(Transform& t, const Vec3& point) : RotationDriver(t, QuatIdentity(), false), point_(point) {}
    void Begin() override {
        // Runs first because from_ is also the fallback: a point on top of the transform gives no
        // direction to face, and the tween then holds the current rotation.
        RotationDriver::Begin();
        const Vec3 dir = point_ - t_.position();
        to_ = glm::length(dir) > 1e-6f ? LookRotation(dir) : from_;
    }

private:
    Vec3 point_;
};

class ScaleDriver : public TweenDriver {
public:
    ScaleDriver(Transform& t, const Vec3& to) : t_(t), to_(to) {}
    void Begin() override { from_ = t_.localScale; }
    void Apply(float k) override { t_.localScale = Along(from_, to_, k); }
    float Distance() const override { return glm::length(to_ - from_); }

private:
    Transform& t_;
    Vec3 from_{}, to_;
};

// Moves in a straight line and adds a vertical arc per hop. At least one hop is made, even for a
// count of 0 or less.
class JumpDriver : public TweenDriver {
public:
    JumpDriver(Transform& t, const Vec3& to, float power, int jumps)
        : t_(t), to_(to), power_(power), jumps_(std::max(1, jumps)) {}
    void Begin() override { from_ = t_.position(); }
    void Apply(float k) override {
        // Each hop is a parabola over its share of the way, zero at both of its ends.
        const float along = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(jumps_);
        // The fraction within the current hop. With 2 jumps at k = 0.25, along is 0.5 and hop 0.5,
        // so lift is power * 4 * 0.25, the full power; at k = 0.5 hop is 0 and the transform
        // touches the line.
        const float hop = along - std::floor(along);
        // An easing that overshoots carries on along the straight line without lift.
        const float lift = (k <= 0.0f || k >= 1.0f) ? 0.0f : power_ * 4.0f * hop * (1.0f - hop);
        t_.SetPosition(Along(from_, to_, k) + kVecUp * lift);
    }
    // Measures the straight way, so a speed-based jump takes no longer for higher or more hops.
    float Distance() const override { return glm::length(to_ - from_); }

private:
    Transform& t_;
    Vec3 from_{}, to_;
    float power_;
    int jumps_;
};

// Writes through a reference to a float held elsewhere. The tween must be bound to the object that
// holds it, since that binding is what stops the writes once the object is destroyed.
class FloatDriver : public TweenDriver {
public:
    explicit FloatDriver(float& value, float to) : value_(value), to_(to) {}
    void Begin() override { from_ = value_; }
    void Apply(float k) override { value_ = from_ + (to_ - from_) * k; }
    float Distance() const override { return std::abs(to_ - from_); }

private:
    float& value_;
    float from_ = 0.0f, to_;
};

class ValueDriver : public TweenDriver {
public:
    ValueDriver(float from, float to, std::function<void(float)> setter)
        : from_(from), to_(to), setter_(std::move(setter)) {}
    void Apply(float k) override {
        // Calling an empty std::function throws, which would end the tween early; skipping it lets
        // the tween run its time and complete.
        if (setter_) setter_(from_ + (to_ - from_) * k);
    }
    float Distance() const override { return std::abs(to_ - from_); }

private:
    float from_, to_;
    std::function<void(float)> setter_;
};

// A null target leaves the tween bound to nothing, so no object's destruction ends it.
TweenHandle Start(std::unique_ptr<TweenDriver> driver, Object* target, float duration) {
    return TweenHandle(TweenSystem::Of(World::Current()).Add(std::move(driver), target, duration).id);
}

}  // namespace

TweenHandle Move(Transform& transform, const Vec3& to, float duration) {
    return Start(std::make_unique<PositionDriver>(transform, to, false), &transform.gameObject(), duration);
}

TweenHandle LocalMove(Transform& transform, const Vec3& to, float duration) {
    return Start(std::make_unique<PositionDriver>(transform, to, true), &transform.gameObject(), duration);
}

TweenHandle Rotate(Transform& transform, const Vec3& toEulerDegrees, float duration) {
    // Only the final orientation survives the conversion: a full 360 about one axis is no turn,
    // and from 0 to 350 goes 10 degrees backwards.
    return Start(std::make_unique<RotationDriver>(transform, QuatFromEuler(toEulerDegrees), false),
                 &transform.gameObject(), duration);
}

TweenHandle LocalRotate(Transform& transform, const Vec3& toEulerDegrees, float duration) {
    return Start(std::make_unique<RotationDriver>(transform, QuatFromEuler(toEulerDegrees), true),
                 &transform.gameObject(), duration);
}

TweenHandle LookAt(Transform& transform, const Vec3& worldPoint, float duration) {
    return Start(std::make_unique<LookAtDriver>(transform, worldPoint), &transform.gameObject(), duration);
}

TweenHandle Scale(Transform& transform, const Vec3& to, float duration) {
    return Start(std::make_unique<ScaleDriver>(transform, to), &transform.gameObject(), duration);
}

TweenHandle Jump(Transform& transform, const Vec3& to, float jumpPower, int jumps, float duration) {
    return Start(std::make_unique<JumpDriver>(transform, to, jumpPower, jumps), &transform.gameObject(), duration);
}

TweenHandle Fade(CanvasGroup& group, float toAlpha, float duration) {
    // Bound to the group itself, not its game object. Targets are matched by identity, so
    // KillTweensOf finds this tween through the group alone.
    return Start(std::make_unique<FloatDriver>(group.alpha, toAlpha), &group, duration);
}

TweenHandle Fade(Object& owner, float& alpha, float toAlpha, float duration) {
    return Start(std::make_unique<FloatDriver>(alpha, toAlpha), &owner, duration);
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter) {
    // With no target, KillTweensOf cannot reach this tween; keep the handle to stop it early.
    return Start(std::make_unique<ValueDriver>(from, to, std::move(setter)), nullptr, duration);
}

TweenHandle Value(Object& owner, float from, float to, float duration, std::function<void(float)> setter) {
    return Start(std::make_unique<ValueDriver>(from, to, std::move(setter)), &owner, duration);
}

int KillTweensOf(const Object& target, bool complete) {
    // Looks the system up without adding one, so a kill with no world or no tweens yet just
    // returns 0.
    World* world = World::TryCurrent();
    TweenSystem* system = world != nullptr ? world->GetSystem<TweenSystem>() : nullptr;
    return system != nullptr ? system->KillTweensOf(target, complete) : 0;
}

int KillTweensOf(const Transform& target, bool complete) { return KillTweensOf(target.gameObject(), complete); }

}  // namespace engine::Tween

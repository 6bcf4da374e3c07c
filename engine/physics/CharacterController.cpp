/*
 * Moves a character capsule through the solid colliders by sweeping it and sliding along what it
 * hits. Move first pushes the capsule out of overlaps, then goes up, sideways (with an attempt to
 * climb a step) and down, and finally stores the position, the contact flags and the grounded
 * state. The grounded state decides whether the next Move may climb a step. The movement is also
 * summed per frame, and velocity() is derived from that sum.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/support/Time.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
// Shorter moves count as none, which also keeps lengths used as divisors away from zero.
constexpr float kMinMove = 1e-5f;
// A surface whose normal has less upward (or downward) part than this is a side.
constexpr float kSideNormalY = 0.01f;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The normal points away from the surface: a floor (y = 1) is Below, a ceiling (y = -1) is Above
// and an upright wall (y = 0) is Sides. Ground too steep to walk on still counts as Below.
CollisionFlags Classify(const Vec3& normal) {
    if (normal.y > kSideNormalY) return CollisionFlags::Below;
    if (normal.y < -kSideNormalY) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

// One Move's collide-and-slide: the controller's capsule, grown by its skin, swept through the
// solid colliders.
class Slider {
public:
    Slider(const CollisionWorld& world, const CollisionFilter& filter, const ColliderShape& shape, const Quat& rotation,
           float minWalkableNormalY)
        : world_(world), filter_(filter), shape_(shape), rotation_(rotation), walkableY_(minWalkableNormalY) {}

    CollisionFlags flags = CollisionFlags::None;

    bool Walkable(const Vec3& normal) const { return normal.y >= walkableY_; }

    std::optional<SweepHit> Cast(const Vec3& at, const Vec3& motion) const {
        return world_.SweepNearest(shape_, Pose{at, rotation_}, motion, filter_);
    }

    // Straight until something stops it.
    std::optional<SweepHit> Straight(Vec3& at, const Vec3& motion) {
        const float length = glm::length(motion);
        if (length < kMinMove) return std::nullopt;
        auto hit = Cast(at, motion);
        if (!hit) {
            at += motion;
            return std::nullopt;
        }
        // Advances only the part before the contact: a motion of length 2 with a hit at distance
        // 0.5 moves a quarter of it.
        at += motion * (hit->distance / length);
        flags |= Classify(hit->normal);
        return hit;
    }

    // Along `motion`, sliding along what it meets. A landing (a move down) ends on walkable ground.
    void Slide(Vec3& at, Vec3 motion, bool landing) {
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = glm::length(motion);
            if (length < kMinMove) return;
            auto hit = Straight(at, motion);
            if (!hit) return;
            Vec3 normal = hit->normal;
            // Stops here, so a character set down on a walkable slope does not creep downhill.
            if (landing && Walkable(normal)) return;
            Vec3 rest = motion * (1.0f - hit->distance / length);
            // Ground too steep to walk up is a wall to anything but a fall.
            if (!landing && normal.y > 0.0f && !Walkable(normal)) {
                // Levelling the normal keeps the slide horizontal; sliding along the real slope
                // would carry the character up it.
                const Vec3 flat(normal.x, 0.0f, normal.z);
                if (glm::length(flat) > 1e-6f) normal = glm::normalize(flat);
            }
            // Removes the part of the remaining motion that runs into the surface and keeps the
            // part along it.
            motion = rest - normal * glm::dot(rest, normal);
        }
    }

    // Out of anything it starts inside (a teleport into a wall, a door shut on it).
    void Depenetrate(Vec3& at) const {
        // Each pass resolves the deepest overlap, which may uncover or cause another, so the test
        // is repeated up to four times.
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            const auto push = world_.DeepestPenetration(shape_, Pose{at, rotation_}, filter_);
            if (!push) return;
            at += *push;
        }
    }

private:
    const CollisionWorld& world_;
    const CollisionFilter& filter_;
    ColliderShape shape_;
    Quat rotation_;
    float walkableY_;
};

float Along(const Vec3& from, const Vec3& to, const Vec3& direction) { return glm::dot(to - from, direction); }

}  // namespace

ColliderShape CharacterController::Shape(const Vec3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.upright = true;
    s.offset = center * lossyScale;
    s.radius = radius * std::max(std::abs(lossyScale.x), std::abs(lossyScale.z));
    s.height = height * std::abs(lossyScale.y);
    return s;
}

CollisionFlags CharacterController::Move(const Vec3& motion) {
    // A refused move leaves position, flags and grounded state as they were.
    if (!isActiveAndEnabled() || !inWorld() || !Finite(motion)) return CollisionFlags::None;
    CollisionWorld& world = PhysicsSystem::Current().collisionWorld();
    Transform& t = transform();
    const Vec3 start = t.position();

    // The character must not collide with itself or with its own object tree, and triggers do not
    // block it.
    CollisionFilter solids;
    solids.triggers = false;
    solids.ignore = this;
    solids.ignoreTree = &t;
    ColliderShape skinned = Shape(t.lossyScale());
    const float skin = std::isfinite(skinWidth) ? std::max(0.0f, skinWidth) : 0.0f;
    // The skin is added all round, so the height grows at both ends: radius 0.5, height 2 and skin
    // 0.1 give 0.6 and 2.2.
    skinned.radius += skin;
    skinned.height += 2.0f * skin;
    const float limit = std::isfinite(slopeLimit) ? std::clamp(slopeLimit, 0.0f, 90.0f) : 45.0f;
    // The slope limit becomes a least upward part of the normal: 45 degrees gives about 0.7071.
    // The small allowance keeps a slope exactly at the limit walkable despite rounding.
    Slider slider(world, solids, skinned, t.rotation(), std::cos(glm::radians(limit)) - 1e-4f);

    Vec3 at = start;
    slider.Depenetrate(at);
    // Rising comes before the sideways part, so a jump can clear an edge within the same move.
    if (motion.y > 0.0f) slider.Straight(at, Vec3(0.0f, motion.y, 0.0f));

    const Vec3 side(motion.x, 0.0f, motion.z);
    if (glm::length(side) >= kMinMove) {
        // Works on a copy with its own flags, so that the contacts of this attempt can be
        // discarded if the step succeeds.
        Slider flat = slider;
        flat.flags = CollisionFlags::None;
        Vec3 walked = at;
        flat.Slide(walked, side, false);
        CollisionFlags sideFlags = flat.flags;
        // Held back while on the ground: try stepping over what held it, and keep the step only if it
        // lands on walkable ground further on.
        const float step = std::isfinite(stepOffset) ? std::max(0.0f, stepOffset) : 0.0f;
        const Vec3 direction = glm::normalize(side);
        // Compares progress in the wanted direction: a move of 1 that gets only 0.6 forward was
        // held back, even if it also slid sideways.
        const bool heldBack = Along(at, walked, direction) < glm::length(side) - kMinMove;
        // grounded_ still holds the result of the previous Move here, so there is no stepping up
        // in mid-air.
        if (heldBack && grounded_ && step > 0.0f) {
            Slider climb = slider;
            climb.flags = CollisionFlags::None;
            Vec3 over = at;
            const auto ceiling = climb.Cast(over, Vec3(0.0f, step, 0.0f));
            // A low ceiling limits the climb: with a step of 0.3 and a ceiling 0.2 above, the
            // character rises 0.2.
            const float rise = ceiling ? ceiling->distance : step;
            if (rise > kMinMove) {
                over.y += rise;
                climb.Slide(over, side, false);
                // Looks down no further than it rose, so the step attempt cannot end below its
                // starting height.
                const auto ground = climb.Cast(over, Vec3(0.0f, -rise, 0.0f));
                if (ground && climb.Walkable(ground->normal) &&
                    Along(at, over, direction) > Along(at, walked, direction) + kMinMove) {
                    over.y -= ground->distance;
                    walked = over;
                    // Contacts at the raised height replace those of the blocked walk, and Below
                    // is added because the character now stands on the step.
                    sideFlags = (climb.flags & CollisionFlags::Sides) | CollisionFlags::Below;
                }
            }
        }
        at = walked;
        slider.flags |= sideFlags;
    }
    // Going down comes last, so the character lands on the ground beneath its new x/z position.
    if (motion.y < 0.0f) slider.Slide(at, Vec3(0.0f, motion.y, 0.0f), true);

    t.SetPosition(at);
    world.Sync(*this);
    flags_ = slider.flags;
    // Depends on this Move's contacts alone, so a move that touches nothing below clears it, even
    // just above the floor.
    grounded_ = Has(flags_, CollisionFlags::Below);
    // The first Move of a frame restarts the sum; further Moves in that frame add to it.
    if (motionFrame_ != Time::frameCount) {
        motionFrame_ = Time::frameCount;
        frameMotion_ = Vec3(0.0f);
    }
    // Uses the real displacement, which includes pushes out of overlaps and leaves out blocked
    // motion.
    frameMotion_ += at - start;
    return flags_;
}

Vec3 CharacterController::velocity() const {
    // Without a Move in this frame the stored sum is from an earlier one, so the answer is zero; a
    // delta that is not positive would spoil the division.
    if (motionFrame_ != Time::frameCount || !(Time::deltaTime > 0.0f)) return Vec3(0.0f);
    return frameMotion_ / Time::deltaTime;
}

}  // namespace engine

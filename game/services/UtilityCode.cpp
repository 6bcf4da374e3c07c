/*
 * Free functions over objects, transforms and UI rectangles that keep no state between calls. Pool
 * spawning is the one with a loop of its own: it switches on free children, has Grow make the
 * shortfall as switched-off copies, then scans again to switch those on. The tween helpers return
 * while their tweens are still to run, so what a later step needs is captured by value.
 */
#include "game/services/UtilityCode.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Guard.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game::UtilityCode {
namespace {

// 36 characters; GetRandomString takes its range from this length, so the set can be changed here
// alone.
constexpr std::string_view kRandomChars = "abcdefghijklmnopqrstuvwxyz0123456789";

// Copies made; fewer than asked when the template builds nothing.
int Grow(const engine::Prefab& templ, engine::Transform& poolParent, int amount) {
    // Nothing to make is an ordinary case, so it returns before the template check and logs no
    // warning.
    if (amount <= 0) return 0;
    if (!templ) {
        engine::Log::Warning("PoolGrow: the template is empty; pool \"" + poolParent.gameObject().name +
                             "\" not grown");
        return 0;
    }
    // Each copy is built under the pool and switched off while it is built, so its activation
    // steps (a sound, a timer) first run when it is taken from the pool. It is made in the
    // pool's own scene: whatever the template makes beside it lands there too, not in whichever
    // scene is active during a switch.
    engine::GameObject& pool = poolParent.gameObject();
    // The wrapper ignores the parent it is handed and builds under the pool, because the copies
    // are instantiated by scene. It holds the template and pool by reference, which is enough
    // since it is used only inside this call.
    const engine::Prefab inactiveUnderPool{templ.name, [&templ, &pool](engine::GameObject*) {
                                               engine::GameObject* copy = templ.build(&pool);
                                               if (copy != nullptr) copy->SetActive(false);
                                               return copy;
                                           }};
    // A build that gives nothing is skipped but does not end the loop, so the result can lie
    // anywhere from 0 to amount.
    int made = 0;
    for (int i = 0; i < amount; ++i)
        if (engine::Instantiate(inactiveUnderPool, *pool.scene()) != nullptr) ++made;
    return made;
}

}  // namespace

void PoolGrow(const engine::Prefab& templ, engine::Transform& poolParent, int amount) {
    Grow(templ, poolParent, amount);
}

void PoolSpawn(const engine::Prefab& templ, engine::Transform& poolParent, engine::GameObject*& lastObject,
               int amount) {
    // Cleared first, so an amount of zero or less reports null and leaves the pool untouched.
    lastObject = nullptr;
    int wanted = amount;
    // Each pass switches on what is free, then grows by the rest. Asked for 5 with 2 free: the
    // first pass switches on 2, grows 3 and leaves wanted at 3; the second switches on those 3 and
    // returns.
    while (wanted > 0) {
        engine::GameObject* last = nullptr;
        int count = 0;
        // Switching a child on runs its activation steps, which may change the children.
        std::vector<engine::Ref<engine::GameObject>> children;
        for (engine::Transform* child : poolParent.children()) children.emplace_back(&child->gameObject());
        for (const auto& ref : children) {
            if (count >= wanted) break;
            engine::GameObject* child = ref.Get();
            // An earlier activation in this pass may have destroyed a later child, hence the null
            // check. The child's own switch decides whether it is free, not whether its parents
            // are active.
            if (child == nullptr || child->activeSelf()) continue;
            child->SetActive(true);
            last = child;
            ++count;
        }
        // Stored before either return below, so a spawn that falls short still reports the last
        // object it did switch on.
        lastObject = last;
        if (count >= wanted) return;
        // A template that builds nothing would otherwise have this loop grow forever.
        if (Grow(templ, poolParent, wanted - count) == 0) return;
        // Only the children switched on are subtracted; the new copies are still off and are
        // counted by the next pass.
        wanted -= count;
    }
}

void PoolSpawn(const engine::Prefab& templ, engine::Transform& poolParent, int amount) {
    engine::GameObject* ignored = nullptr;
    PoolSpawn(templ, poolParent, ignored, amount);
}

// The three draws are separate statements because C++ does not fix the order in which function
// arguments are evaluated; this way x, y and z take them in that order.
engine::Vec3 RandomPointInBox(const engine::Transform& box) {
    const float r1 = engine::Random::Value();
    const float r2 = engine::Random::Value();
    const float r3 = engine::Random::Value();
    // Each draw is shifted to run from -0.5 to 0.5 before scaling: 0.75 on an axis of size 4 gives
    // an offset of 1. Scaling comes before the rotation below, so the sizes apply along the box's
    // own axes.
    const engine::Vec3 offset = (engine::Vec3(r1, r2, r3) - engine::Vec3(0.5f)) * box.localScale;
    return box.position() + box.rotation() * offset;
}

engine::Vec3 RandomPointInBox(const engine::Vec3& centre, const engine::Vec3& size) {
    const float x = centre.x + size.x * (engine::Random::Value() - 0.5f);
    const float y = centre.y + size.y * (engine::Random::Value() - 0.5f);
    const float z = centre.z + size.z * (engine::Random::Value() - 0.5f);
    return {x, y, z};
}

float GetRandomNumberVector2(const engine::Vec2& range) { return engine::Random::Range(range.x, range.y); }

void SetRandomRotationY(engine::Transform& transform) {
    const int degrees = engine::Random::Range(0, 360);
    transform.SetLocalEulerAngles({0.0f, static_cast<float>(degrees), 0.0f});
}

void LookAtYOnly(engine::Transform& source, const engine::Transform& target) {
    LookAtYOnly(source, target.position());
}

void LookAtYOnly(engine::Transform& source, const engine::Vec3& targetPoint) {
    const engine::Vec3 at{targetPoint.x, source.position().y, targetPoint.z};
    source.LookAt(at);
}

// The local scale is left as it was.
void ResetTransform(engine::Transform& transform) {
    transform.localPosition = engine::kVecZero;
    transform.SetLocalEulerAngles(engine::kVecZero);
}

engine::TweenHandle RotateInteract(engine::Transform& transform, const engine::Vec3& targetLocalAngles,
                                   float rotateSpeed) {
    return engine::Tween::LocalRotate(transform, targetLocalAngles, rotateSpeed).SetEase(engine::Ease::Linear);
}

void PopScale(engine::Transform& transform, const engine::Vec3& popSize, const engine::Vec3& finalSize,
              float popDuration, float finalDuration) {
    engine::Guarded("PopScale", [&] {
        // The second tween starts after this call has returned, so the callback captures the
        // object pointer and copies of the final size and duration rather than the reference
        // parameters.
        engine::GameObject* object = &transform.gameObject();
        engine::Tween::Scale(transform, popSize, popDuration)
            .SetEase(engine::Ease::Linear)
            .OnComplete(engine::WeakCallback(object, [object, finalSize, finalDuration] {
                engine::Tween::Scale(object->transform(), finalSize, finalDuration).SetEase(engine::Ease::Linear);
            }));
    });
}

std::string GetRandomString(int size) {
    std::string text;
    if (size <= 0) return text;
    text.reserve(static_cast<std::size_t>(size));
    // The upper end of the whole-number range is excluded, so indices run from 0 to 35. Nothing
    // compares results, so two calls can return the same text.
    const int choices = static_cast<int>(kRandomChars.size());
    for (int i = 0; i < size; ++i) text += kRandomChars[static_cast<std::size_t>(engine::Random::Range(0, choices))];
    return text;
}

void SetRectLeft(engine::RectTransform& rect, float left) { rect.SetOffsetMin({left, rect.offsetMin().y}); }

// offsetMax grows outward from the upper-right anchor, so an inward inset is stored negated: 10
// becomes -10. The y part is written back unchanged.
void SetRectRight(engine::RectTransform& rect, float right) { rect.SetOffsetMax({-right, rect.offsetMax().y}); }

void SetRectTop(engine::RectTransform& rect, float top) { rect.SetOffsetMax({rect.offsetMax().x, -top}); }

void SetRectBottom(engine::RectTransform& rect, float bottom) { rect.SetOffsetMin({rect.offsetMin().x, bottom}); }

// Each setter rewrites one component and keeps the other, so the order is free. A size of 8 ends
// as offsetMin (8, 8) and offsetMax (-8, -8).
void SetRectAll(engine::RectTransform& rect, float size) {
    SetRectLeft(rect, size);
    SetRectTop(rect, size);
    SetRectRight(rect, size);
    SetRectBottom(rect, size);
}

void StretchAllUI(engine::RectTransform& rect) {
    // Pivot and anchors come first because the position and size below are measured against them.
    // With the anchors at the parent's corners, a size delta of zero means exactly the parent's
    // size.
    rect.pivot = {0.5f, 0.5f};
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.sizeDelta = {0.0f, 0.0f};
}

void SnapScrollRectView(engine::ScrollRect& scrollView, engine::RectTransform& content,
                        const engine::RectTransform& target) {
    // Rectangles are worked out when read, so the layout is always up to date here.
    const engine::RectTransform* viewport = scrollView.viewRect();
    if (viewport == nullptr) {
        engine::Log::Warning("SnapScrollRectView: scroll view \"" + scrollView.gameObject().name +
                             "\" has no viewport; nothing snapped");
        return;
    }
    // Local positions are relative to each object's own parent, so the sum below expects the
    // target to sit directly under the content.
    const engine::Vec3& v = viewport->transform().localPosition;
    const engine::Vec3& t = target.transform().localPosition;
    // With the viewport at y -50 and the target at y -300, the content goes to y 350. Both axes
    // are set whatever directions the view scrolls in, and z is reset to 0.
    content.transform().localPosition = engine::Vec3(-(v.x + t.x), -(v.y + t.y), 0.0f);
}

}  // namespace game::UtilityCode

#pragma once
// A behaviour attached to a game object. The world calls its steps; see World.h for
// the order of a frame and the activation rules.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const { return active_; }
    // True once OnFirstFrame has run; nothing that waits for it (ticks, contacts) reaches the component before.
    bool hadFirstFrame() const { return firstFrameDone_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    bool CompareTag(std::string_view tag) const;

    // Lifecycle steps; the defaults do nothing.
    virtual void OnCreate() {}
    virtual void OnActivated() {}
    virtual void OnFirstFrame() {}
    virtual void FixedTick() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void OnContactEnter(Collider&) {}
    virtual void OnContactStay(Collider&) {}
    virtual void OnContactExit(Collider&) {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}
    // One of this component's routines was dropped unfinished because its object went inactive,
    // whether or not the component was enabled then (a disabled one hears no OnDeactivated).
    virtual void OnRoutineCutOff() {}

    // Delayed and repeating calls owned by this component (game time).
    void Invoke(std::function<void()> fn, float delay);
    void InvokeRepeating(std::function<void()> fn, float delay, float period);
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    enum DispatchBits : std::uint8_t { kFixed = 1, kTick = 2, kLate = 4 };

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
    bool firstFramePending_ = false;
    bool firstFrameDone_ = false;
    std::uint8_t dispatch_ = 0;
    int fixedSlot_ = -1;
    int tickSlot_ = -1;
    int lateSlot_ = -1;
};

}  // namespace engine

#pragma once
// A listener a component adds to an event it does not own. It removes itself when the
// component holding it dies, and calls nothing once that component is gone, even from a
// raise already under way. The event's owner is held by handle, so an event that died
// first is left alone.
//   onLives_ = engine::ScopedListener(this, gm, gm->onLifeChanged, &LivesText::Redraw);
// `eventOwner` may be null for an event that outlives every listener (a static or world event).
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/events/Event.h"

namespace engine {

class ScopedListener {
public:
    ScopedListener() = default;

    template <typename Holder, typename... Args, typename Fn>
    ScopedListener(Holder* holder, Object* eventOwner, Event<Args...>& event, Fn fn)
        : owner_(eventOwner), ownerless_(eventOwner == nullptr), event_(&event), remove_(&RemoveFrom<Args...>) {
        token_ = event.AddListener(WeakCallback(holder, std::move(fn)));
    }

    ScopedListener(ScopedListener&& other) noexcept { *this = std::move(other); }
    ScopedListener& operator=(ScopedListener&& other) noexcept {
        if (this != &other) {
            Reset();
            owner_ = other.owner_;
            ownerless_ = other.ownerless_;
            event_ = std::exchange(other.event_, nullptr);
            remove_ = std::exchange(other.remove_, nullptr);
            token_ = std::exchange(other.token_, ListenerToken{});
        }
        return *this;
    }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;
    ~ScopedListener() { Reset(); }

    // Removes the listener now (when its event still exists).
    void Reset() {
        if (token_ && event_ != nullptr && (ownerless_ || owner_.Get() != nullptr)) remove_(event_, token_);
        token_ = {};
        event_ = nullptr;
    }
    explicit operator bool() const { return static_cast<bool>(token_); }

private:
    template <typename... Args>
    static void RemoveFrom(void* event, ListenerToken token) {
        static_cast<Event<Args...>*>(event)->RemoveListener(token);
    }

    Ref<Object> owner_;
    bool ownerless_ = false;
    void* event_ = nullptr;
    void (*remove_)(void*, ListenerToken) = nullptr;
    ListenerToken token_;
};

}  // namespace engine

#pragma once
// Event lists. Listeners bound by scene builders stay apart from listeners added at
// run time: RemoveAllListeners removes only the run-time ones. Raising works on a
// snapshot, so a listener may add, remove or destroy during the call.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/support/Guard.h"

namespace engine {

struct ListenerToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerToken&) const = default;
};

namespace detail {
std::uint64_t NextListenerId();
}

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    ListenerToken AddListener(Callback fn) { return Add(std::move(fn), false); }
    // Listeners wired by scene builders (the designers' bindings).
    ListenerToken AddSceneListener(Callback fn) { return Add(std::move(fn), true); }

    void RemoveListener(ListenerToken token) {
        auto& list = Mutable();
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Listener& l) { return l.id == token.id; }),
                   list.end());
    }
    void RemoveAllListeners() {
        auto& list = Mutable();
        list.erase(std::remove_if(list.begin(), list.end(), [](const Listener& l) { return !l.sceneBound; }),
                   list.end());
    }
    std::size_t ListenerCount() const { return listeners_ ? listeners_->size() : 0; }

    void Invoke(Args... args) const {
        if (!listeners_ || listeners_->empty()) return;
        // The snapshot keeps the list alive even if a listener destroys this event's owner.
        std::shared_ptr<const std::vector<Listener>> snapshot = listeners_;
        for (const Listener& l : *snapshot) Guarded("event listener", [&] { l.fn(args...); });
    }

private:
    struct Listener {
        std::uint64_t id;
        Callback fn;
        bool sceneBound;
    };

    ListenerToken Add(Callback fn, bool sceneBound) {
        const std::uint64_t id = detail::NextListenerId();
        Mutable().push_back(Listener{id, std::move(fn), sceneBound});
        return ListenerToken{id};
    }
    // Copy on write: a raise in progress keeps its own snapshot.
    std::vector<Listener>& Mutable() {
        if (!listeners_) {
            listeners_ = std::make_shared<std::vector<Listener>>();
        } else if (listeners_.use_count() > 1) {
            listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        }
        return *listeners_;
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
};

}  // namespace engine

#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Guard.h"

namespace engine {
namespace {

bool Before(int aLow, int aHigh, int bLow, int bHigh) { return aLow != bLow ? aLow < bLow : aHigh < bHigh; }

// Destruction under way, of the collider or of its object or one above it.
bool Doomed(const Collider& c) {
    if (c.IsDestroyPending()) return true;
    for (const Transform* t = &c.transform(); t != nullptr; t = t->parent())
        if (t->gameObject().IsDestroyPending()) return true;
    return false;
}

// Every component of its object that can take contacts has had its first frame.
bool Ready(const Collider& c) {
    for (const auto& component : c.gameObject().components())
        if (component->isActiveAndEnabled() && !component->hadFirstFrame()) return false;
    return true;
}

bool Live(const Ref<Collider>& c) { return c && c->inWorld() && !Doomed(*c); }

const char* NameOf(int kind) {
    static const char* const names[] = {"OnContactEnter", "OnContactStay", "OnContactExit"};
    return names[kind];
}

}  // namespace

void ContactTracker::Update(const std::vector<std::pair<Collider*, Collider*>>& touching) {
    std::vector<Pair> now;
    now.reserve(touching.size());
    for (const auto& [a, b] : touching) {
        Pair p{a->id(), b->id(), a, b};
        if (p.lowId > p.highId) std::swap(p.lowId, p.highId), std::swap(p.low, p.high);
        now.push_back(std::move(p));
    }
    std::sort(now.begin(), now.end(),
              [](const Pair& x, const Pair& y) { return Before(x.lowId, x.highId, y.lowId, y.highId); });

    // Walk both sorted lists at once: each pair gives one event, in id order.
    std::vector<Event> events;
    std::vector<Pair> kept;
    kept.reserve(now.size());
    std::size_t i = 0, j = 0;
    while (i < pairs_.size() || j < now.size()) {
        const bool takeOld = j == now.size() ||
                             (i < pairs_.size() && Before(pairs_[i].lowId, pairs_[i].highId, now[j].lowId, now[j].highId));
        const bool takeNew = i == pairs_.size() ||
                             (j < now.size() && Before(now[j].lowId, now[j].highId, pairs_[i].lowId, pairs_[i].highId));
        if (takeOld) {
            const Pair& old = pairs_[i++];
            // Parted; a collider on its way out leaves without an exit.
            if (Live(old.low) && Live(old.high)) events.push_back({Kind::Exit, old.low, old.high});
        } else if (takeNew) {
            const Pair& fresh = now[j++];
            if (!Live(fresh.low) || !Live(fresh.high)) continue;
            if (!Ready(*fresh.low) || !Ready(*fresh.high)) continue;  // enters once both are ready
            events.push_back({Kind::Enter, fresh.low, fresh.high});
            kept.push_back(fresh);
        } else {
            const Pair& still = now[j++];
            ++i;
            if (!Live(still.low) || !Live(still.high)) continue;
            events.push_back({Kind::Stay, still.low, still.high});
            kept.push_back(still);
        }
    }
    pairs_ = std::move(kept);
    for (const Event& e : events) Deliver(e);
}

void ContactTracker::Drop(const Collider& collider) {
    const int id = collider.id();
    std::erase_if(pairs_, [id](const Pair& p) { return p.lowId == id || p.highId == id; });
}

void ContactTracker::Deliver(const Event& e) {
    Send(e.a, e.kind, e.b);
    Send(e.b, e.kind, e.a);
}

void ContactTracker::Send(const Ref<Collider>& receiver, Kind kind, const Ref<Collider>& other) {
    // An earlier call may have switched either side off or destroyed it: then its pairs are gone.
    if (!Live(receiver) || !Live(other)) return;
    std::vector<Ref<Component>> targets;
    for (const auto& component : receiver->gameObject().components()) targets.emplace_back(component.get());
    const std::string objectName = receiver->gameObject().name;  // the object may go during a call
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (c == nullptr || !c->isActiveAndEnabled() || !c->hadFirstFrame()) continue;
        if (!Live(receiver) || !Live(other)) return;
        try {
            switch (kind) {
                case Kind::Enter: c->OnContactEnter(*other); break;
                case Kind::Stay: c->OnContactStay(*other); break;
                case Kind::Exit: c->OnContactExit(*other); break;
            }
        } catch (...) {
            ReportException(std::string(NameOf(int(kind))) + " of \"" + objectName + "\"", std::current_exception());
        }
    }
}

}  // namespace engine

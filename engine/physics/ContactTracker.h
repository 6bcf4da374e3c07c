#pragma once
// Trigger contacts from one fixed step to the next. Each step hands in the pairs that touch; a pair
// new since the last step gives OnContactEnter, one that goes on OnContactStay, one that parted
// OnContactExit, on every ready component of both objects (each call guarded). A collider that
// leaves the world or is being destroyed drops its pairs without an exit. A new pair waits until
// every component of both objects has had its first frame, so its enter is never lost.
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace engine {

class ContactTracker {
public:
    struct Pair {
        int lowId = 0, highId = 0;
        Ref<Collider> low, high;
    };

    void Update(const std::vector<std::pair<Collider*, Collider*>>& touching);
    void Drop(const Collider& collider);
    const std::vector<Pair>& pairs() const { return pairs_; }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Ref<Collider> a, b;
    };
    static void Deliver(const Event& event);
    static void Send(const Ref<Collider>& receiver, Kind kind, const Ref<Collider>& other);

    std::vector<Pair> pairs_;  // sorted by (lowId, highId)
};

}  // namespace engine

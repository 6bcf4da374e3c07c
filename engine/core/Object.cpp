/*
 * Gives each object a slot and a generation in one table, which Ref uses to find it again, and
 * makes old handles read null once the object is retired.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
    int nextInstanceId = 1;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
}  // namespace

Object::Object() {
    Registry& r = TheRegistry();
    if (r.free.empty()) {
        slot_ = static_cast<std::uint32_t>(r.slots.size());
        r.slots.push_back({});
    } else {
        slot_ = r.free.back();
        r.free.pop_back();
    }
    r.slots[slot_].object = this;
    generation_ = r.slots[slot_].generation;
    instanceId_ = r.nextInstanceId++;
    ++r.live;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    // The destructor calls this too, so an object retired earlier must not free its slot twice.
    if (!alive_) return;
    alive_ = false;
    Registry& r = TheRegistry();
    Slot& s = r.slots[slot_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;  // generation 0 means "no object"
    r.free.push_back(slot_);
    --r.live;
}

Object* ObjectRegistry::Resolve(std::uint32_t slot, std::uint32_t generation) {
    const Registry& r = TheRegistry();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    // A handle to slot 3, generation 1, fails once Retire has raised the slot to 2, even when a
    // new object lives there.
    return s.generation == generation ? s.object : nullptr;
}

std::size_t ObjectRegistry::LiveCount() { return TheRegistry().live; }

}  // namespace engine

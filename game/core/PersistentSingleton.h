#pragma once
// The rule of the persistent managers: the first instance keeps `Instance` and survives
// scene changes; a later duplicate destroys its whole object.
#include "engine/core/Objects.h"

namespace game {

// Returns false when `self` is a duplicate (its object is then on its way out).
template <class T>
bool ClaimPersistentInstance(engine::Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        engine::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    engine::DontDestroyOnLoad(&self.gameObject());
    return true;
}

}  // namespace game

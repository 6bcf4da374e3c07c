/*
 * Forwards calls to the current world or its scheduler, so game code needs no World at hand. The
 * functions keep no state of their own.
 */
#pragma once
// Free functions for game code: make, find and destroy objects, run routines.
#include <string>

#include "engine/core/World.h"

namespace engine {

inline GameObject* CreateObject(std::string name, GameObject* parent = nullptr) {
    return World::Current().CreateObject(std::move(name), parent);
}
inline GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr) {
    return World::Current().Instantiate(prefab, parent);
}
// Into the spawner's own scene rather than the active one (which may be another during a switch).
inline GameObject* Instantiate(const Prefab& prefab, Scene& scene) { return World::Current().Instantiate(prefab, scene); }
inline GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                               GameObject* parent = nullptr) {
    return World::Current().Instantiate(prefab, position, rotation, parent);
}
inline GameObject* Instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, Scene& scene) {
    return World::Current().Instantiate(prefab, position, rotation, scene);
}
inline void Destroy(Object* object, float delay = 0.0f) { World::Current().Destroy(object, delay); }
inline void DestroyImmediate(Object* object) { World::Current().DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}

// The owner must be a living game object or component whose object is active in the hierarchy;
// otherwise the scheduler logs a warning and returns an empty handle. The first step runs before
// this returns.
inline RoutineHandle StartRoutine(Object& owner, Routine routine) {
    return World::Current().scheduler().Start(owner, std::move(routine));
}
// With no owner to end it, the routine goes on until it finishes, throws, is stopped or the
// scheduler is cleared.
inline RoutineHandle StartDetachedRoutine(Routine routine) {
    return World::Current().scheduler().StartDetached(std::move(routine));
}
// A routine that stops itself still runs on to its next suspension or its end.
inline void StopRoutine(RoutineHandle handle) { World::Current().scheduler().Stop(handle); }
// Matches the exact owner: routines owned by an object's components go on when the object is
// passed.
inline void StopAllRoutines(const Object& owner) { World::Current().scheduler().StopAll(owner); }
inline bool IsRoutineRunning(RoutineHandle handle) { return World::Current().scheduler().IsRunning(handle); }

}  // namespace engine

#pragma once
// Base of every object the world owns (game objects and components), and the
// handles that refer to them without ever dangling.
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    // False once a destruction has taken effect (the object is about to be freed).
    bool IsAlive() const { return alive_; }
    // True between Destroy and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending_; }

    std::uint32_t RefSlot() const { return slot_; }
    std::uint32_t RefGeneration() const { return generation_; }

protected:
    Object();

private:
    friend class World;
    friend class GameObject;
    void Retire();  // Refs read null from now on

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
    bool alive_ = true;
    bool destroyPending_ = false;
};

// The table behind Ref: slot index + generation to object.
class ObjectRegistry {
public:
    static Object* Resolve(std::uint32_t slot, std::uint32_t generation);
    static std::size_t LiveCount();
};

// A handle to an object that reads null once the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit on purpose, like a pointer
        if (object != nullptr) {
            slot_ = object->RefSlot();
            generation_ = object->RefGeneration();
        }
    }
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(ObjectRegistry::Resolve(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { slot_ = 0, generation_ = 0; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine

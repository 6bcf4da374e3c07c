#pragma once
// How a component takes clip events: it derives from AnimationEventReceiver and lists its
// handlers by name in a table built once.
//
//   class DoorRelay : public engine::Component, public engine::AnimationEventReceiver {
//   public:
//       void Slam();
//       void Shake(float strength);
//       const engine::AnimationEventTable& AnimationEvents() const override {
//           static const auto table = engine::AnimationEventTable::Of<DoorRelay>({
//               {"Slam", &DoorRelay::Slam},
//               {"Shake", &DoorRelay::Shake},
//           });
//           return table;
//       }
//   };
//
// A handler takes nothing, the event's float, int or text argument, or the whole ClipEvent.
// A subclass passes its base's table to Of() to keep those handlers; its own win on a name.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimationEventReceiver;

class AnimationEventTable {
public:
    using Call = std::function<void(AnimationEventReceiver&, const ClipEvent&)>;

    template <typename T>
    struct Entry {
        std::string name;
        Call call;

        Entry(std::string n, void (T::*fn)()) : name(std::move(n)), call(Bind([fn](T& t, const ClipEvent&) { (t.*fn)(); })) {}
        Entry(std::string n, void (T::*fn)(float))
            : name(std::move(n)), call(Bind([fn](T& t, const ClipEvent& e) { (t.*fn)(e.floatParameter); })) {}
        Entry(std::string n, void (T::*fn)(int))
            : name(std::move(n)), call(Bind([fn](T& t, const ClipEvent& e) { (t.*fn)(e.intParameter); })) {}
        Entry(std::string n, void (T::*fn)(const std::string&))
            : name(std::move(n)), call(Bind([fn](T& t, const ClipEvent& e) { (t.*fn)(e.stringParameter); })) {}
        Entry(std::string n, void (T::*fn)(const ClipEvent&))
            : name(std::move(n)), call(Bind([fn](T& t, const ClipEvent& e) { (t.*fn)(e); })) {}

    private:
        // A table handed out by the wrong class calls nothing rather than the wrong object.
        template <typename Fn>
        static Call Bind(Fn fn) {
            return [fn](AnimationEventReceiver& r, const ClipEvent& e) {
                if (T* self = dynamic_cast<T*>(&r)) fn(*self, e);
            };
        }
    };

    AnimationEventTable() = default;

    template <typename T>
    static AnimationEventTable Of(std::initializer_list<Entry<T>> entries, const AnimationEventTable* base = nullptr) {
        AnimationEventTable table;
        if (base != nullptr) table.handlers_ = base->handlers_;
        for (const Entry<T>& e : entries) table.Set(e.name, e.call);
        return table;
    }

    // Null when the table has no handler of that name.
    const Call* Find(std::string_view name) const {
        for (const auto& [n, call] : handlers_)
            if (n == name) return &call;
        return nullptr;
    }

private:
    void Set(const std::string& name, const Call& call) {
        for (auto& [n, existing] : handlers_)
            if (n == name) {
                existing = call;
                return;
            }
        handlers_.emplace_back(name, call);
    }

    std::vector<std::pair<std::string, Call>> handlers_;
};

// A component that handles clip events of the animator on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual const AnimationEventTable& AnimationEvents() const = 0;
};

}  // namespace engine

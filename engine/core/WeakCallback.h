#pragma once
// A callback that does nothing once its component (or any object) is gone. Hand one to a
// tween, an event or a delayed call instead of a lambda capturing `this`:
//   tween.OnComplete(engine::WeakCallback(this, &Door::Opened));
//   button.onClick.AddListener(engine::WeakCallback(this, [this] { Close(); }));
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <typename T, typename Fn>
auto WeakCallback(T* self, Fn fn) {
    return [ref = Ref<T>(self), fn = std::move(fn)](auto&&... args) mutable {
        T* alive = ref.Get();
        if (alive == nullptr) return;
        if constexpr (std::is_member_function_pointer_v<Fn>)
            std::invoke(fn, alive, std::forward<decltype(args)>(args)...);
        else
            fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine

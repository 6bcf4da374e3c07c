#pragma once
// Every callback, routine step and listener runs inside a guard: an exception is
// logged with where it came from and the frame goes on.
#include <exception>
#include <string_view>
#include <utility>

#include "engine/support/Log.h"

namespace engine {

void ReportException(std::string_view where, const std::exception_ptr& error);

template <typename Fn>
bool Guarded(std::string_view where, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        ReportException(where, std::current_exception());
        return false;
    }
}

}  // namespace engine

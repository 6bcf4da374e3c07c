#pragma once
// Work that finishes on a later frame (a scene load, the localization start-up); a
// routine can wait for one with `co_await`.
#include <memory>
#include <type_traits>

#include "engine/routines/Routine.h"

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone = false;
    float progress = 0.0f;  // 0..1
    bool failed = false;
};

// `co_await op` inside a routine waits for the operation, at any time scale.
template <typename Op>
    requires std::is_base_of_v<AsyncOperation, Op>
WaitOperation operator co_await(const std::shared_ptr<Op>& op) {
    return WaitOperation{op};
}

}  // namespace engine

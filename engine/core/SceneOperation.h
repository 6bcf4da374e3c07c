#pragma once
// Progress of a scene load or unload; done on a later frame.
#include <memory>
#include <string>

#include "engine/routines/Routine.h"

namespace engine {

class AsyncOperation {
public:
    bool isDone = false;
    float progress = 0.0f;  // 0..1
    bool failed = false;
};

class SceneOperation : public AsyncOperation {
public:
    enum class Kind { Load, Unload, LoadSingle };
    Kind kind = Kind::Load;
    std::string sceneName;
    int buildIndex = -1;
    int framesLeft = 0;
};

using SceneOp = std::shared_ptr<SceneOperation>;

// `co_await op` inside a routine waits for the operation, at any time scale.
inline WaitOperation operator co_await(const std::shared_ptr<SceneOperation>& op) { return WaitOperation{op}; }

}  // namespace engine

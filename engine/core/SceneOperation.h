#pragma once
// Progress of a scene load or unload; done on a later frame.
#include <memory>
#include <string>

#include "engine/routines/AsyncOperation.h"

namespace engine {

class SceneOperation : public AsyncOperation {
public:
    enum class Kind { Load, Unload, LoadSingle };
    Kind kind = Kind::Load;
    std::string sceneName;
    int buildIndex = -1;
    int framesLeft = 0;
};

using SceneOp = std::shared_ptr<SceneOperation>;

}  // namespace engine

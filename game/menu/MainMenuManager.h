#pragma once
// A placeholder of the main menu: nothing sets its Instance.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class MainMenuManager : public engine::Component {
public:
    static inline engine::Ref<MainMenuManager> Instance;
};

}  // namespace game

#pragma once
// Marks a cutscene scene's root; it does nothing of its own.
#include "engine/core/Component.h"

namespace game {

class CutsceneManager : public engine::Component {};

}  // namespace game

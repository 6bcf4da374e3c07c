#pragma once
// Marks a tutorial spot about the hook; it carries nothing and nothing reads it.
#include "engine/core/Component.h"

namespace game {

class HookTutorialCheck : public engine::Component {};

}  // namespace game

#pragma once
// "SCENE Boss Suster", level 1's boss area, and its registration with the animators it needs.
#include "engine/core/SceneRegistry.h"

namespace content::scenes {

void BuildBossSusterScene();
void RegisterBossSusterScene(engine::SceneRegistry& registry);

}  // namespace content::scenes

#pragma once
// "SCENE Boss Si Manis", level 2's boss area, and its registration with the animators it needs.
#include "engine/core/SceneRegistry.h"

namespace content::scenes {

void BuildBossSiManisScene();
void RegisterBossSiManisScene(engine::SceneRegistry& registry);

}  // namespace content::scenes

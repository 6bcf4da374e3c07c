#pragma once
// The main menu's screens, each built under the menu's canvas.

namespace engine {
class GameObject;
}
namespace game {
class InventoryManager;
}

namespace content::scenes {

// "FrontPage": the character row, the turning preview, the VIP bar, the badges, the skin shop button.
game::InventoryManager* BuildFrontPage(engine::GameObject* canvas);
// "LevelSelection": the level buttons, their area panels and the level unlock button.
void BuildLevelSelection(engine::GameObject* canvas);

}  // namespace content::scenes

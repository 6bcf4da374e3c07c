// "SCENE Inventory": the main menu.
#include "content/scenes/SceneNames.h"
#include "engine/core/Objects.h"
#include "engine/ui/Text.h"

namespace content::scenes {

void BuildInventoryScene() {
    engine::GameObject* canvas = engine::CreateObject("Canvas");
    engine::CreateObject("Title", canvas)->AddComponent<engine::Text>()->text = "Duskfall";
}

}  // namespace content::scenes

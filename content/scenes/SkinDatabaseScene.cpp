// "SCENE Skin Database": the overlay that offers every skin to the start-up.
#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "engine/core/Objects.h"
#include "game/core/SkinDatabaseSingleton.h"
#include "game/core/records/Records.h"

namespace content::scenes {

void BuildSkinDatabaseScene() {
    auto* holder = engine::CreateObject("SkinDatabase")->AddComponent<game::SkinDatabaseSingleton>();
    holder->skinDatabaseSo = Rec<game::BaseDatabaseSo>("db_skins");
}

}  // namespace content::scenes

// The treasure gallery of the demo game, reached from the front page: every treasure has its
// spot, banked ones show their model and name, and the back key returns to the menu with the
// menu's music.
#include <gtest/gtest.h>

#include <string>

#include "RunProgram.h"
#include "app/Session.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/TreasureSo.h"
#include "game/level/TreasureSpotPoint.h"
#include "game/services/AudioManager.h"
#include "support/TempDir.h"

using testing_support::TempDir;

namespace {

// A missing object or component gives a marker that names it, so a failed comparison shows the
// cause instead of an empty text.
std::string TextOf(app::Session& session, const std::string& name) {
    engine::GameObject* go = session.world().Find(name);
    const engine::Text* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text : "<no text " + name + ">";
}

// An empty string stands for no source or no clip. AudioManager::Instance is used unchecked, so
// call this only once the session is up.
std::string MusicNow() {
    const engine::AudioSource* music = game::AudioManager::Instance->bgmAudioSource.Get();
    return music != nullptr && music->clip() != nullptr ? music->clip()->name : "";
}

TEST(TreasureGalleryTest, TheFrontPageOpensTheGalleryAndTheBackKeyLeadsHome) {
    TempDir save;
    app::SessionOptions options;
    options.saveDirectory = save.path();
    app::Session session(options);
    // The menu needs these frames to come up before the manager and the button are looked up.
    session.Frames(180);
    game::GameManager* gm = game::GameManager::Instance.Get();
    ASSERT_NE(gm, nullptr);
    // Set in memory, without a save file. Banking exactly one treasure makes the loop below meet
    // both cases, shown and hidden.
    gm->collectedTreasuresId = {"treasure_l1_a2"};
    // Raised by hand so that finding it false later proves that the gallery cleared it.
    gm->notifNewTreasure = true;

    engine::GameObject* button = session.world().Find("ButtonTreasureGallery");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    session.Frames(180);
    EXPECT_EQ(gm->currentActiveScene, "SCENE Treasure Gallery");
    EXPECT_FALSE(gm->notifNewTreasure) << "the badge is cleared";
    EXPECT_EQ(MusicNow(), "music_treasure_gallery");

    // The list comes from the records themselves, so a treasure added to the game without a spot
    // fails here.
    const auto treasures = game::RecordDatabase::Main().All<game::TreasureSo>();
    // With no records the loop would check nothing and the test would still pass.
    ASSERT_FALSE(treasures.empty());
    for (const game::TreasureSo* treasure : treasures) {
        SCOPED_TRACE(treasure->id);
        engine::GameObject* spot = session.world().Find("Spot " + treasure->id);
        ASSERT_NE(spot, nullptr) << "every treasure has its spot";
        const bool banked = treasure->id == "treasure_l1_a2";
        EXPECT_EQ(TextOf(session, "TreasureName " + treasure->id), banked ? treasure->Name() : "???");
        const auto* point = spot->GetComponent<game::TreasureSpotPoint>();
        EXPECT_EQ(point->treasureModelParent->transform().childCount(), banked ? 1 : 0);
    }

    // The key is held for a single frame and then let go, which makes one press; the frames that
    // follow give the menu time to load.
    session.world().input.held.insert(engine::KeyCode::Escape);
    session.Frames(1);
    session.world().input.held.erase(engine::KeyCode::Escape);
    session.Frames(240);
    EXPECT_EQ(gm->currentActiveScene, "SCENE Inventory");
    // The spot is gone, so the gallery's objects were removed and not just covered by the menu.
    EXPECT_EQ(session.world().Find("Spot treasure_l1_a1"), nullptr);
    EXPECT_EQ(MusicNow(), "music_menu") << "the gallery's music does not come back over the menu";
}

}  // namespace

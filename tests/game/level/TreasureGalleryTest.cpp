// The treasure gallery: the grid, the spots of banked and unknown treasures, the badge, and
// the music on the way in and out.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefabs.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ProgressFixture.h"
#include "game/level/TreasureCollectionSetup.h"
#include "game/level/TreasureSpotPoint.h"
#include "game/services/AudioManager.h"

namespace {

using game::TreasureCollectionSetup;
using game::TreasureSpotPoint;

// Serves as the prefab's name, the created object's name and the treasureModel value that refers
// to the prefab.
constexpr const char* kModelTemplate = "test_treasure_model";
constexpr const char* kMenuRoot = "Menu Root";

// The menu starts its own music on its first frame, as the front page does.
class MenuMusic : public engine::Component {
public:
    // Must be set before the object's first frame, when it is handed to ChangeMusic; the menu's
    // loader sets it right after adding the component.
    const engine::AudioClip* clip = nullptr;
    void OnFirstFrame() override { game::AudioManager::Instance->ChangeMusic(clip, 1.0f); }
};

// Has the shape of a prefab builder, so MakeGallery can pass it as the spot template. The model
// parent is an object of its own, so its child count tells whether a model was placed.
engine::GameObject* BuildSpot(engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateObject("Spot", parent);
    auto* spot = go->AddComponent<TreasureSpotPoint>();
    spot->treasureModelParent = engine::CreateObject("ModelParent", go);
    spot->treasureNameText = engine::CreateObject("TreasureName", go)->AddComponent<engine::Text>();
    return go;
}

// Sets up seven treasures, an AudioManager already playing the menu music, and loadable menu and
// gallery scenes. Tests either build a gallery directly with MakeGallery or reach one through a
// scene switch.
class TreasureGalleryTest : public core_testing::ProgressFixture {
protected:
    TreasureGalleryTest() {
        engine::Prefabs::Register(engine::Prefab{kModelTemplate, [](engine::GameObject* parent) {
                                                     engine::GameObject* go = engine::CreateObject(kModelTemplate, parent);
                                                     // The material is a marker: finding it under a spot
                                                     // shows that the model came from this template.
                                                     go->AddComponent<engine::MeshRenderer>()->material = "mat_test";
                                                     return go;
                                                 }});
        for (std::size_t i = 0; i < treasures.size(); ++i) {
            // Ids run from TREASURE_0 to TREASURE_6; tests put the same strings in
            // collectedTreasuresId to bank a treasure.
            treasures[i].id = "TREASURE_" + std::to_string(i);
            treasures[i].name = "Harta " + std::to_string(i);
            treasures[i].treasureModel = kModelTemplate;
        }
        MakeManagers();
        engine::GameObject* audioRoot = engine::CreateObject("Audio");
        music = engine::CreateObject("BGM", audioRoot)->AddComponent<engine::AudioSource>();
        music->loop = true;
        audio = audioRoot->AddComponent<game::AudioManager>();
        audio->bgmAudioSource = music;
        audio->audioSource = engine::CreateObject("SFX", audioRoot)->AddComponent<engine::AudioSource>();
        // The menu clip plays before any gallery opens, which is why tests expect it as
        // previousMusic and as the clip given back.
        music->SetClip(menuBgm);
        music->Play();

        world().registry().Register(core_testing::kMenuScene, 1, [this](engine::Scene&) {
            engine::CreateObject(kMenuRoot)->AddComponent<MenuMusic>()->clip = menuBgm;
        });
        world().registry().Register(TreasureCollectionSetup::kTreasureGalleryScene, 5, [this](engine::Scene&) {
            // Seven treasures at three rows fill columns of 3, 3 and 1. The pointer is kept so a
            // test can inspect the gallery the loader made.
            galleryScene = MakeGallery(3, 7);
        });
        StartAndSettle();
    }

    // count may be at most 7, the size of treasures, since nothing here checks it. maximumRow is
    // passed on unchanged, so tests can give values below 1. The fields are filled after the
    // component is added, so callers run a frame before looking at the spots.
    TreasureCollectionSetup* MakeGallery(int maximumRow, int count) {
        engine::GameObject* root = engine::CreateObject("Gallery");
        auto* setup = root->AddComponent<TreasureCollectionSetup>();
        setup->treasureMapBgm = galleryBgm;
        // The gallery gets pointers into the fixture's array, so a test can still change a
        // treasure, or compare addresses to check which one a spot shows.
        for (int i = 0; i < count; ++i) setup->allTreasureSos.push_back(&treasures[static_cast<std::size_t>(i)]);
        setup->treasureSpotTemplate = engine::Prefab{"Spot", BuildSpot};
        setup->treasureSpotParent = engine::CreateObject("Spots", root);
        setup->maximumRow = maximumRow;
        // The first number is the x step between columns, the second the z step between rows. With
        // maximumRow 3, treasure 5 is in column 5 / 3 = 1 and row 5 % 3 = 2, so it sits at x = 2,
        // z = 6.
        setup->colRowRange = {2.0f, 3.0f};
        return setup;
    }

    static std::vector<TreasureSpotPoint*> Spots(TreasureCollectionSetup& setup) {
        std::vector<TreasureSpotPoint*> out;
        // Keeps child order, which the tests match to treasure order. A child without a
        // TreasureSpotPoint would give a null entry rather than be skipped.
        for (engine::Transform* child : setup.treasureSpotParent->transform().children())
            out.push_back(child->gameObject().GetComponent<TreasureSpotPoint>());
        return out;
    }

    void PressBack() {
        // The key has to stay held over one whole frame to be seen, then be released over another.
        world().input.held.insert(engine::KeyCode::Escape);
        Frame();
        world().input.held.erase(engine::KeyCode::Escape);
        Frame();
    }

    // Both clips are set by member initializers, so they are ready when the constructor body
    // starts the menu music.
    const engine::AudioClip* menuBgm = engine::AudioClips::Define("test menu music", 120.0f);
    const engine::AudioClip* galleryBgm = engine::AudioClips::Define("test gallery music", 120.0f);
    std::array<game::TreasureSo, 7> treasures;
    engine::AudioSource* music = nullptr;
    game::AudioManager* audio = nullptr;
    TreasureCollectionSetup* galleryScene = nullptr;
};

TEST_F(TreasureGalleryTest, TreasureIGoesToColumnIDivRowsAndRowIModRows) {
    struct Case {
        int maximumRow;
        int count;
        std::vector<int> columns;
        std::vector<int> rows;
    };
    // The cases are a part-filled last column, a single row where each treasure opens a new
    // column, an empty gallery, and fewer treasures than one column holds.
    const std::vector<Case> cases{
        {3, 7, {0, 0, 0, 1, 1, 1, 2}, {0, 1, 2, 0, 1, 2, 0}},
        {1, 3, {0, 1, 2}, {0, 0, 0}},
        {5, 0, {}, {}},
        {7, 4, {0, 0, 0, 0}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "maximumRow " << c.maximumRow << ", " << c.count << " treasures");
        TreasureCollectionSetup* setup = MakeGallery(c.maximumRow, c.count);
        Frame();
        const std::vector<TreasureSpotPoint*> spots = Spots(*setup);
        // Stops the test on a wrong count, because the loop below indexes columns and rows by
        // spot.
        ASSERT_EQ(spots.size(), c.columns.size());
        for (std::size_t i = 0; i < spots.size(); ++i) {
            ASSERT_NE(spots[i], nullptr);
            EXPECT_EQ(spots[i]->treasureSo, &treasures[i]) << "in gallery order";
            const engine::Vec3 at = spots[i]->gameObject().transform().localPosition;
            EXPECT_FLOAT_EQ(at.x, 2.0f * static_cast<float>(c.columns[i])) << "spot " << i;
            EXPECT_FLOAT_EQ(at.y, 0.0f);
            EXPECT_FLOAT_EQ(at.z, 3.0f * static_cast<float>(c.rows[i])) << "spot " << i;
        }
        // Removes this gallery at once, so the next case does not run beside it.
        engine::DestroyImmediate(&setup->gameObject());
    }
}

TEST_F(TreasureGalleryTest, TheLayoutWritesItsLinesForEverySpot) {
    // Drops the lines written during set-up, so the count at the end covers this gallery alone.
    log.Clear();
    MakeGallery(3, 5);
    Frame();
    EXPECT_TRUE(log.Contains("i itu berapa: 0"));
    EXPECT_TRUE(log.Contains("i itu berapa: 4"));
    EXPECT_TRUE(log.Contains("range X: 2 * 1 = 2"));  // treasure 3 opens the second column
    EXPECT_TRUE(log.Contains("range Y: 3 * 2 = 6"));  // treasure 2, third row
    // One line per treasure, not one per column.
    EXPECT_EQ(log.Count("range X: "), 5);
}

TEST_F(TreasureGalleryTest, AMaximumRowBelowOneIsTakenAsOne) {
    // Column and row come from dividing by the row count, so 0 can't be used as it stands. With 1
    // in its place every treasure gets its own column in row 0: treasure 2 lands at x = 4, z = 0.
    for (const int bad : {0, -2}) {
        SCOPED_TRACE(bad);
        log.Clear();
        TreasureCollectionSetup* setup = MakeGallery(bad, 3);
        Frame();
        EXPECT_TRUE(log.Contains("maximumRow " + std::to_string(bad) + " is below 1; using 1"));
        const std::vector<TreasureSpotPoint*> spots = Spots(*setup);
        ASSERT_EQ(spots.size(), 3u);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            EXPECT_FLOAT_EQ(spots[i]->gameObject().transform().localPosition.x, 2.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(spots[i]->gameObject().transform().localPosition.z, 0.0f);
        }
        engine::DestroyImmediate(&setup->gameObject());
    }
}

TEST_F(TreasureGalleryTest, BankedTreasuresShowModelAndNameTheOthersQuestionMarks) {
    // Set before the gallery's first frame, so the spots find it when they are filled. Treasure 2
    // is banked but names an unregistered model, which separates showing the name from showing the
    // model.
    gm->collectedTreasuresId = {"TREASURE_1", "TREASURE_2"};
    treasures[2].treasureModel = "no such model";
    TreasureCollectionSetup* setup = MakeGallery(3, 4);
    Frame();
    const std::vector<TreasureSpotPoint*> spots = Spots(*setup);
    ASSERT_EQ(spots.size(), 4u);
    const std::array<bool, 4> banked{false, true, true, false};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spots[i]->isTreasureCollected, banked[i]);
        EXPECT_EQ(spots[i]->treasureNameText->text, banked[i] ? treasures[i].name : std::string("???"));
    }
    const engine::Transform& shown = spots[1]->treasureModelParent->transform();
    // Must hold before GetChild(0) is read, and also shows that the model was placed only once.
    ASSERT_EQ(shown.childCount(), 1);
    EXPECT_EQ(shown.GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>()->material, "mat_test");
    EXPECT_EQ(spots[0]->treasureModelParent->transform().childCount(), 0);
    EXPECT_EQ(spots[3]->treasureModelParent->transform().childCount(), 0);
    // A model the templates lack: the name still shows.
    EXPECT_EQ(spots[2]->treasureModelParent->transform().childCount(), 0);
    EXPECT_TRUE(log.Contains("names no known model \"no such model\""));
}

TEST_F(TreasureGalleryTest, OpeningClearsTheBadgeAndPlaysTheGalleryMusic) {
    // Raised by hand, so that finding it false afterwards means opening the gallery cleared it.
    gm->notifNewTreasure = true;
    MakeGallery(3, 2);
    Frame();
    EXPECT_FALSE(gm->notifNewTreasure);
    EXPECT_EQ(music->clip(), galleryBgm);
    EXPECT_EQ(audio->previousMusic, menuBgm);
}

TEST_F(TreasureGalleryTest, SwitchedOffWhileItsMusicPlaysItGivesThePreviousMusicBack) {
    TreasureCollectionSetup* setup = MakeGallery(3, 2);
    Frame();
    // The music is given back only if the gallery's own clip is playing, so that is made certain
    // first.
    ASSERT_EQ(music->clip(), galleryBgm);
    setup->gameObject().SetActive(false);
    // Checked without running a frame: the clip must change within the SetActive call itself.
    EXPECT_EQ(music->clip(), menuBgm);
}

// The switch loads the menu, whose music starts, before the gallery unloads.
TEST_F(TreasureGalleryTest, TheBackKeyLeadsToTheMenuAndLeavesTheMenuMusicPlaying) {
    gm->SwitchScene(TreasureCollectionSetup::kTreasureGalleryScene);
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f));
    ASSERT_NE(galleryScene, nullptr);
    ASSERT_EQ(music->clip(), galleryBgm);
    // Read before the back key is pressed, because galleryScene points to a destroyed object once
    // the scene has unloaded.
    EXPECT_EQ(Spots(*galleryScene).size(), 7u);

    PressBack();
    EXPECT_TRUE(gm->IsSwitchingScene());
    ASSERT_TRUE(RunUntil([&] { return !gm->IsSwitchingScene(); }, 5.0f));
    EXPECT_EQ(LoadedCount(TreasureCollectionSetup::kTreasureGalleryScene), 0);
    EXPECT_EQ(LoadedCount(core_testing::kMenuScene), 1);
    // Once the menu has changed the music, the previous clip is the gallery's own. A gallery that
    // gave back the previous music on unload regardless would therefore replace the menu's.
    EXPECT_EQ(music->clip(), menuBgm) << "the gallery's music must not come back over the menu";
    // Runs on for a second to catch a music change that arrives only after the switch has ended.
    RunFor(1.0f);
    EXPECT_EQ(music->clip(), menuBgm);
}

}  // namespace

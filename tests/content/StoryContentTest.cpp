// The levels' story content in a running session: where the treasures lie, the reminder
// dialogue of every level run, and the ending cutscene handing everything back on its way home.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/SceneQueries.h"
#include "app/Session.h"
#include "content/scenes/level/Corridor.h"
#include "engine/animation/CutscenePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/records/DialogueGroupSo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/RecordDatabase.h"
#include "game/core/records/TreasureSo.h"
#include "game/level/DialogueController.h"
#include "game/level/GameplayManager.h"
#include "game/level/TreasureInteractable.h"
#include "game/menu/AreaStart.h"
#include "game/player/PlayerManager.h"
#include "game/services/AudioManager.h"
#include "game/ui/UIManager.h"
#include "support/TempDir.h"

namespace {

using content::scenes::level::CheckpointZ;

// Gives each test a session of its own on an empty save directory, already run for three seconds
// so that the menu is up when the test body begins.
class StoryContentTest : public ::testing::Test {
protected:
    StoryContentTest() {
        app::SessionOptions options;
        options.saveDirectory = save.path();
        session = std::make_unique<app::Session>(options);
        RunFor(3.0f);
    }
    // Closes the session in the destructor's body, which runs before the members are destroyed, so
    // the save directory still exists at that time.
    ~StoryContentTest() override { session->Close(); }

    // Adding 0.5 rounds to the nearest whole frame. At 60 frames a second, 0.5 s could divide to
    // 29.999, which the cast alone would cut to 29 frames.
    void RunFor(float seconds) { session->Frames(static_cast<int>(seconds / session->frameTime() + 0.5f)); }

    // A failed ASSERT returns only from this helper, and the calling test goes on. That is why the
    // tests check the objects they need after the call.
    void EnterArea1(const std::string& levelId) {
        const game::LevelSO* level = game::RecordDatabase::Main().Find<game::LevelSO>(levelId);
        ASSERT_NE(level, nullptr) << levelId;
        std::string why;
        ASSERT_TRUE(game::StartLevelArea(level, 0, level->sceneName, game::LevelType::LEVEL, {}, &why)) << why;
        RunFor(4.0f);
    }

    // Keeps the world's own order, so the comparisons with a list of names below check the order
    // of the scenes as well.
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (engine::Scene* s : session->world().LoadedScenes()) names.push_back(s->name());
        return names;
    }

    // Climbs from the parent to the root, so the group may be any number of levels up. The
    // object's own name does not count.
    static bool UnderGroup(const engine::GameObject& go, const std::string& group) {
        for (const engine::Transform* t = go.transform().parent(); t != nullptr; t = t->parent())
            if (t->gameObject().name == group) return true;
        return false;
    }

    testing_support::TempDir save{"story"};
    std::unique_ptr<app::Session> session;
};

TEST_F(StoryContentTest, EveryTreasureLiesInItsAreaBesideTheWalkingLineAndEveryLevelRunHasTheReminder) {
    const std::string onTheLine = "treasure_l3_a1";  // within reach of level 3's spawn
    // Lives across all four levels, so an id is caught as a duplicate both within one level and
    // between two.
    std::set<std::string> placed;
    for (int number = 1; number <= 4; ++number) {
        const std::string levelId = "level_" + std::to_string(number);
        SCOPED_TRACE(levelId);
        EnterArea1(levelId);
        // Fetched again in each round, since every level that is entered brings its own run.
        const game::GameplayManager* run = game::GameplayManager::Instance.Get();
        ASSERT_NE(run, nullptr);
        const game::DialogueController* reminder = run->dialogueController.Get();
        ASSERT_NE(reminder, nullptr);
        ASSERT_NE(reminder->dialogueGroupSo, nullptr);
        EXPECT_EQ(reminder->dialogueGroupSo->id, "dialogue_walkthrough_reminder");
        EXPECT_GT(reminder->LineCount(), 0);
        EXPECT_FALSE(reminder->gameObject().activeSelf()) << "off until the reminder starts it";

        for (const game::TreasureInteractable* t : engine::FindObjectsOfType<game::TreasureInteractable>(true)) {
            ASSERT_NE(t->treasureSo, nullptr) << t->gameObject().name;
            const std::string& id = t->treasureSo->id;
            SCOPED_TRACE(id);
            EXPECT_TRUE(placed.insert(id).second) << "placed twice";
            int level = 0, area = 0;
            // sscanf returns how many numbers it read, so 2 means that both were there:
            // "treasure_l3_a1" gives level 3 and area 1.
            ASSERT_EQ(std::sscanf(id.c_str(), "treasure_l%d_a%d", &level, &area), 2);
            EXPECT_EQ(level, number);
            EXPECT_TRUE(UnderGroup(t->gameObject(), "Area" + std::to_string(area) + "Objects"));
            const engine::Vec3 at = t->transform().position();
            // Ids count areas from 1 and CheckpointZ counts from 0. A treasure of area 2 must lie
            // from CheckpointZ(1) up to, but not at, CheckpointZ(2).
            EXPECT_GE(at.z, CheckpointZ(area - 1));
            EXPECT_LT(at.z, CheckpointZ(area));
            if (id != onTheLine) {
                EXPECT_GE(std::abs(at.x), 2.0f) << "clear of the walking line";
            }
        }
        if (number == 1) {
            const engine::GameObject* chest = app::FindActiveObject("TreasureChest");
            ASSERT_NE(chest, nullptr);
            const auto* treasure = chest->GetComponent<game::TreasureInteractable>();
            ASSERT_NE(treasure, nullptr);
            EXPECT_EQ(treasure->treasureSo->id, "treasure_l1_a1");
        }
    }
    std::set<std::string> records;
    for (const game::TreasureSo* t : game::RecordDatabase::Main().All<game::TreasureSo>()) records.insert(t->id);
    // Equality works both ways: a record that no level places fails, and so does a placed id
    // without a record.
    EXPECT_EQ(placed, records);
}

TEST_F(StoryContentTest, TheTenthDeathOpensTheReminderOnTheLevelsPanelAndItsPressesLetThePlayerGo) {
    // Set before the level is entered, so that the new run finds ten deaths without the test
    // having to play them.
    game::GameManager::Instance->totalDeathThisCp = 10;
    EnterArea1("level_2");
    const game::PlayerManager* player = game::PlayerManager::Instance.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->freezePlayer);
    EXPECT_TRUE(game::GameManager::Instance->hasShownWTDialogeThisPlaythrough);
    // The predicate accepts every Text, so only the name and being active decide.
    const auto* text = app::FindActive<engine::Text>("DialogueText", [](engine::Text&) { return true; });
    ASSERT_NE(text, nullptr) << "the panel is open";
    EXPECT_EQ(text->text, "I keep failing here...");
    const auto* speaker = app::FindActive<engine::Text>("DialogueSpeaker", [](engine::Text&) { return true; });
    ASSERT_NE(speaker, nullptr);
    EXPECT_EQ(speaker->text, "Borvik");

    const auto press = [] {
        // Asks for a button that can be pressed now, so a press never goes to one that is shown
        // but blocked.
        auto* next = app::FindActive<engine::Button>("DialogueContinue", [](engine::Button& b) { return b.CanBePressed(); });
        ASSERT_NE(next, nullptr);
        next->Click();
    };
    press();
    // Leaves time for the second line to be written out in full before it is compared. The same
    // Text object shows both lines, so the pointer from above still serves.
    RunFor(3.0f);
    EXPECT_EQ(text->text, "Maybe the walkthrough can show me the way. Its button is in the corner of the screen.");
    // There is no third line, so this press closes the panel and unfreezes the player.
    press();
    RunFor(0.1f);
    EXPECT_EQ(app::FindActiveObject("DialoguePanel"), nullptr);
    EXPECT_FALSE(player->freezePlayer);
}

TEST_F(StoryContentTest, TheHallDialogueMovesItsSpeechCamerasWithTheSpeakersAndSwitchesThemOffAtTheEnd) {
    EnterArea1("level_3");
    game::DialogueController* hall = nullptr;
    // The level's run has a reminder DialogueController too, so the one for the hall is picked by
    // its object's name.
    for (game::DialogueController* d : engine::FindObjectsOfType<game::DialogueController>(true))
        if (d->gameObject().name == "HallDialogue") hall = d;
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(hall->speechCamRoot.Get(), nullptr);
    // Gives one flag for each camera in child order. Comparing the whole vector also fixes the
    // number of cameras at two.
    const auto camerasOn = [hall] {
        std::vector<bool> on;
        for (const engine::Transform* cam : hall->speechCamRoot->transform().children())
            on.push_back(cam->gameObject().activeSelf());
        return on;
    };
    hall->StartSpeech();
    EXPECT_EQ(camerasOn(), (std::vector<bool>{true, false})) << "Borvik speaks first";
    EXPECT_EQ(hall->LineCount(), 3);
    RunFor(2.0f);
    hall->DisplayMessage();
    EXPECT_EQ(camerasOn(), (std::vector<bool>{false, true}));
    RunFor(2.0f);
    hall->DisplayMessage();
    RunFor(2.0f);
    hall->DisplayMessage();
    EXPECT_EQ(camerasOn(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(game::PlayerManager::Instance->freezePlayer);
}

// What a cutscene's tracks hide: the player, the level's HUD and the music.
struct Hidden {
    bool player;
    bool hud;
    // True while the music is paused; a source that merely plays nothing does not count.
    bool music;
    // Lets one EXPECT_EQ compare all three flags, so a track that hides or returns only some of
    // them fails.
    bool operator==(const Hidden&) const = default;
};

// An empty Ref or a missing music source reads as not hidden. A match with kNothing therefore says
// little alone; the earlier match with kAll is what shows that all three were there.
Hidden WhatIsHidden(const engine::Ref<game::PlayerManager>& player, const engine::Ref<engine::GameObject>& hud) {
    const game::AudioManager* audio = game::AudioManager::Instance.Get();
    const engine::AudioSource* music = audio != nullptr ? audio->bgmAudioSource.Get() : nullptr;
    return {player && !player->gameObject().activeSelf(), hud && !hud->activeSelf(),
            music != nullptr && music->isPaused()};
}

constexpr Hidden kAll{true, true, true};
constexpr Hidden kNothing{false, false, false};

TEST_F(StoryContentTest, TheHallCutsceneHidesThePlayerHudAndMusicAndASkipHandsThemBackOnce) {
    EnterArea1("level_3");
    const engine::Ref<game::PlayerManager> player = game::PlayerManager::Instance;
    // Looked up before the cutscene and kept, because FindActiveObject could not find the HUD once
    // it is hidden.
    const engine::Ref<engine::GameObject> hud = app::FindActiveObject("HUD");
    ASSERT_TRUE(player);
    ASSERT_TRUE(hud);
    game::GameManager::Instance->LoadSceneAsync("SCENE Cutscene Level 3");
    RunFor(1.0f);
    EXPECT_EQ(WhatIsHidden(player, hud), kAll);
    engine::GameObject* skip = app::FindActiveObject("SkipCutscene");
    ASSERT_NE(skip, nullptr);
    const auto* timeline = engine::FindObjectOfType<engine::CutscenePlayer>();
    ASSERT_NE(timeline, nullptr);
    skip->GetComponent<engine::Button>()->Click();
    // Read straight after the click with no frame run between, so the time is exactly where the
    // skip put it. One second later it is 19 s, and the next second takes it past the end.
    EXPECT_DOUBLE_EQ(timeline->time(), 18.0);
    RunFor(1.0f);
    EXPECT_EQ(WhatIsHidden(player, hud), kAll) << "19 s: still playing";
    RunFor(1.0f);
    EXPECT_EQ(WhatIsHidden(player, hud), kNothing);
    // The cutscene was loaded beside the level, so after it has unloaded itself the level is still
    // there.
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Base Scene", "SCENE Level 3"}));
}

TEST_F(StoryContentTest, TheEndingHandsEverythingBackGoesHomeAtNineteenSecondsAndUnloadsItself) {
    EnterArea1("level_4");
    const engine::Ref<game::PlayerManager> player = game::PlayerManager::Instance;
    // Needs no ASSERT of its own: an empty Ref would read as not hidden and fail the first
    // comparison with kAll.
    const engine::Ref<engine::GameObject> hud = app::FindActiveObject("HUD");
    ASSERT_TRUE(player);
    game::GameManager::Instance->LoadSceneAsync("SCENE Cutscene Ending");
    RunFor(1.0f);
    EXPECT_EQ(WhatIsHidden(player, hud), kAll);
    // 1 + 17.8 = 18.8 s, just before the hand-back. The 0.4 s further down makes it 19.2 s, so the
    // two checks enclose the 19 s mark.
    RunFor(17.8f);
    EXPECT_EQ(WhatIsHidden(player, hud), kAll) << "18.8 s: still playing";
    EXPECT_FALSE(game::GameManager::Instance->IsSwitchingScene());
    RunFor(0.4f);
    EXPECT_EQ(WhatIsHidden(player, hud), kNothing);
    EXPECT_TRUE(game::GameManager::Instance->IsSwitchingScene()) << "on its way home";

    // Gives the switch time to finish, after which both level 4 and the cutscene must be gone.
    RunFor(4.0f);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Base Scene", "SCENE Inventory"}));
    EXPECT_EQ(session->world().GetActiveScene()->name(), game::GameManager::kInventoryScene);
}

}  // namespace

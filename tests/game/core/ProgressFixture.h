#pragma once
// A world with a save file in a fresh directory (written at the end of every changing
// frame), a small designer data set for GameManager, the skin database overlay scene, a
// menu and a level scene, and stand-ins for the global screens and the task list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/support/Time.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SaveStore.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/ServiceHooks.h"
#include "game/core/SkinDatabaseSingleton.h"
#include "game/core/TaskObj.h"
#include "game/core/records/BaseDatabaseSo.h"
#include "support/SaveWorldFixture.h"
#include "game/core/records/BaseSo.h"
#include "game/core/records/CheckpointSo.h"
#include "game/core/records/CurrencySo.h"
#include "game/core/records/LevelSO.h"
#include "game/core/records/PlayableCharacterSo.h"
#include "game/core/records/RaritySo.h"
#include "game/core/records/SceneSO.h"
#include "game/core/records/SkinSo.h"
#include "game/core/records/VIPLevelSo.h"

namespace core_testing {

// Scenes are registered and looked up by these names, and the scene and level records carry the
// same constants, so a changed name stays in step.
inline constexpr const char* kMenuScene = "SCENE Inventory";
inline constexpr const char* kLevelScene = "SCENE Level 1";

// The global screens as the save-all and the scene switch see them.
class FakeScreens : public engine::Component, public game::GlobalScreens {
public:
    bool loadingVisible = false;
    bool savingVisible = false;
    // Counts the shows, since the flag alone would miss a screen shown and hidden again between
    // two checks.
    int loadingShows = 0;
    std::vector<std::string> popups;

    // The hook is set on creation and cleared on destruction, so a test can destroy the screens
    // and then check that saving works without them.
    void OnCreate() override { game::ServiceHook<game::GlobalScreens>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::GlobalScreens>::Clear(this); }
    void SetLoadingScreenVisible(bool visible) override {
        loadingVisible = visible;
        if (visible) ++loadingShows;
    }
    void SetSavingIndicatorVisible(bool visible) override { savingVisible = visible; }
    void ShowPopupMessage(const std::string& text) override { popups.push_back(text); }
};

// MakeManagers does not add this one; a test adds it when it wants a task list to be present.
class FakeTaskList : public engine::Component, public game::TaskProgressSource {
public:
    // Starts false, which keeps a list that has not read its tasks yet apart from one that has
    // read them and is empty.
    bool loaded = false;
    std::vector<game::TaskObj> tasks;

    void OnCreate() override { game::ServiceHook<game::TaskProgressSource>::Set(this); }
    void OnDestroyed() override { game::ServiceHook<game::TaskProgressSource>::Clear(this); }
    bool HasLoadedTasks() const override { return loaded; }
    std::vector<game::TaskObj> CurrentTaskObjs() const override { return tasks; }
};

class ProgressFixture : public testing_support::SaveWorldFixture {
protected:
    // Used only to loop over the characters. The skin arrays are indexed by the enum value, so the
    // values must stay within 0 to 5 whatever the order here.
    static constexpr std::array<game::PlayableCharacters, 6> kCharacters{
        game::PlayableCharacters::BORVIK, game::PlayableCharacters::JEV,   game::PlayableCharacters::LUMEA,
        game::PlayableCharacters::DOREK,  game::PlayableCharacters::TOV,   game::PlayableCharacters::SELTO};

    ProgressFixture() : SaveWorldFixture("progress") {
        MakeRecords();
        // Called here because a virtual call made in the base constructor would not reach this
        // class's override.
        PrepareWorld();
    }

    // The base scene's managers with the designer data; nothing runs until the first frame.
    void MakeManagers() {
        // Starts the count afresh for each new set of managers; the listener added at the end
        // raises it.
        saves = 0;
        engine::GameObject* base = engine::CreateObject("Managers");
        screens = base->AddComponent<FakeScreens>();
        gm = base->AddComponent<game::GameManager>();
        save = base->AddComponent<game::SaveManager>();
        gm->defaultCheckpoints = {&checkpoint1};
        gm->firstCheckpointSo = &checkpoint1;
        gm->defaultLevelSos = {&level1};
        gm->rarities = {&rarity[0], &rarity[1], &rarity[2]};
        gm->currencies = {&currency[0], &currency[1], &currency[2], &currency[3], &currency[4]};
        for (auto& tier : tiers) gm->vipLevelSos.push_back(&tier);
        gm->defaultCharSos = {&borvik};
        for (auto& skin : defaultSkins) gm->defaultSkinSos.push_back(&skin);
        // These pointers and the list above name the same records, so a change to the defaults has
        // to keep both in step.
        gm->defaultBorvikSkinSo = &DefaultSkin(game::PlayableCharacters::BORVIK);
        gm->defaultJevSkinSo = &DefaultSkin(game::PlayableCharacters::JEV);
        gm->defaultLumeaSkinSo = &DefaultSkin(game::PlayableCharacters::LUMEA);
        gm->defaultDorekSkinSo = &DefaultSkin(game::PlayableCharacters::DOREK);
        gm->defaultTovSkinSo = &DefaultSkin(game::PlayableCharacters::TOV);
        gm->defaultSeltoSkinSo = &DefaultSkin(game::PlayableCharacters::SELTO);
        // The designer's starting skins are the defaults too.
        gm->curBorvikSkin = gm->defaultBorvikSkinSo;
        gm->curJevSkin = gm->defaultJevSkinSo;
        gm->curLumeaSkin = gm->defaultLumeaSkinSo;
        gm->curDorekSkin = gm->defaultDorekSkinSo;
        gm->curTovSkin = gm->defaultTovSkinSo;
        gm->curSeltoSkin = gm->defaultSeltoSkinSo;
        gm->defaultMoney = 100;
        gm->defaultGem = 20;
        gm->defaultLife = 7;  // above the cap of 5: a new player starts at the cap
        gm->defaultLifeMaxCapacity = 5;
        // The highest tier's value is 150, half of this, so 150 seconds would remain and the
        // minimum of 120 is not reached by tier data. A test that wants the minimum has to set a
        // larger reduction itself.
        gm->defaultLifeRechargeTimeNeeded = 300;
        gm->minimumLifeRechargeTimeNeeded = 120;
        // The refill price is this plus the increase times the final capacity: 10 + 2 * 5 = 20
        // with no VIP bonus.
        gm->defaultRefillLifePrice = 10;
        gm->refillLifePriceIncreaseValue = 2;
        gm->mainMenuSceneSo = &menuScene;
        gm->loadFirstSceneName = &menuScene;
        // Counts raised save events, so a run that finds nothing to write still counts as long as
        // the event is raised.
        save->onSave.AddSceneListener([this] { ++saves; });
    }

    // Starts the managers and runs until the saved skins are applied and their scene is gone.
    void StartAndSettle() {
        // The first frame starts the managers. The wait that follows relies on a flag that stays
        // true until PrepareWorld clears it.
        Frame();
        // A timeout returns from this helper only; the calling test goes on unless it checks for a
        // fatal failure.
        ASSERT_TRUE(RunUntil([this] { return skinDatabaseUnloaded; }, 3.0f));
    }

    // Returns a reference into the fixture, so its address can be given to the manager and
    // compared later. Index does no range check, so pass only real characters.
    const game::SkinSo& DefaultSkin(game::PlayableCharacters c) { return defaultSkins[Index(c)]; }
    const game::SkinSo& GoldSkin(game::PlayableCharacters c) { return goldSkins[Index(c)]; }
    static std::size_t Index(game::PlayableCharacters c) { return static_cast<std::size_t>(c); }

    // Scenes loaded by name, for checks.
    int LoadedCount(const std::string& name) {
        // Counting instead of stopping at the first match lets a check notice a scene loaded
        // twice.
        int n = 0;
        for (engine::Scene* s : world().LoadedScenes()) n += s->name() == name ? 1 : 0;
        return n;
    }

    std::array<game::SkinSo, 6> defaultSkins;
    std::array<game::SkinSo, 6> goldSkins;
    game::CheckpointSo notASkin;  // listed in the skin database by mistake
    game::BaseDatabaseSo skinDb;
    game::CheckpointSo checkpoint1;
    game::LevelSO level1;
    game::PlayableCharacterSo borvik;
    std::array<game::RaritySo, 3> rarity;
    std::array<game::CurrencySo, 5> currency;
    std::array<game::VIPLevelSo, 5> tiers;
    game::SceneSO menuScene;
    game::SceneSO levelScene;

    // Null until MakeManagers runs. These do not own the components, so a pointer must not be used
    // after its component is destroyed.
    FakeScreens* screens = nullptr;
    game::GameManager* gm = nullptr;
    game::SaveManager* save = nullptr;
    int saves = 0;
    bool skinDatabaseUnloaded = false;
    int skinDatabaseLoads = 0;

private:
    void MakeRecords() {
        for (auto c : kCharacters) {
            // The enum name becomes part of the id, for example SKIN_JEV_DEFAULT, which the save
            // tests compare as literal text.
            const std::string who(game::EnumName(c));
            defaultSkins[Index(c)].id = "SKIN_" + who + "_DEFAULT";
            defaultSkins[Index(c)].skinCharacterWearer = c;
            goldSkins[Index(c)].id = "SKIN_" + who + "_GOLD";
            goldSkins[Index(c)].skinCharacterWearer = c;
        }
        notASkin.id = "CP_IN_SKIN_DB";
        skinDb.id = "SkinDatabase";
        for (auto& s : defaultSkins) skinDb.baseItemList.Add(&s);
        for (auto& s : goldSkins) skinDb.baseItemList.Add(&s);
        skinDb.baseItemList.Add(&notASkin);
        checkpoint1.id = "CP_1";
        // This name, not the id, appears in the log line about watched ads.
        checkpoint1.name = "Gerbang";
        level1.id = "LEVEL_1";
        level1.sceneName = kLevelScene;
        borvik.id = "CHAR_BORVIK";
        for (int i = 0; i < 3; ++i) {
            rarity[static_cast<std::size_t>(i)].id = "RARITY_" + std::to_string(i);
            // Each record sits at the index of its own enum value, which is what lets a test
            // expect EPIC at rarity[1].
            rarity[static_cast<std::size_t>(i)].rarityType = static_cast<game::RarityType>(i);
        }
        for (int i = 0; i < 5; ++i) {
            auto& c = currency[static_cast<std::size_t>(i)];
            c.currencyType = static_cast<game::CurrencyType>(i);
            c.id = "CURRENCY_" + std::string(game::EnumName(c.currencyType));
            // Gives texts such as "Kurang GEM", the exact popups the payment test expects.
            c.messageOnNotEnough = "Kurang " + std::string(game::EnumName(c.currencyType));
        }
        // Index 2 becomes VIP_3: level 3, 300 experience, 3 extra lives and 90 for the recharge
        // time. The numbers are totals for the tier, not steps on top of the tier below.
        for (int i = 0; i < 5; ++i) {
            auto& t = tiers[static_cast<std::size_t>(i)];
            t.id = "VIP_" + std::to_string(i + 1);
            t.vipLevel = i + 1;
            t.vipXpNeeded = 100 * (i + 1);
            t.vipLifeMaxCapacity = i + 1;
            t.vipLifeRechargeTimeNeeded = 30 * (i + 1);
        }
        menuScene.id = "SCENE_MENU";
        menuScene.sceneName = kMenuScene;
        levelScene.id = "SCENE_LEVEL_1";
        levelScene.sceneName = kLevelScene;
    }

    void PrepareWorld() override {
        skinDatabaseUnloaded = false;
        // The listener belongs to the world being prepared, so the flag is cleared together with
        // adding it.
        world().sceneUnloaded.AddListener([this](engine::Scene& s) {
            if (s.name() == game::GameManager::kSkinDatabaseScene) skinDatabaseUnloaded = true;
        });
        // Runs when the scene is loaded, not now. The database is assigned after AddComponent
        // returns, so nothing that runs inside that call can see it yet.
        world().registry().Register(game::GameManager::kSkinDatabaseScene, 10, [this](engine::Scene&) {
            ++skinDatabaseLoads;
            engine::CreateObject("Skin Database")->AddComponent<game::SkinDatabaseSingleton>()->skinDatabaseSo =
                &skinDb;
        });
        world().registry().Register(kMenuScene, 1, [](engine::Scene&) { engine::CreateObject("Menu Root"); });
        world().registry().Register(kLevelScene, 2, [](engine::Scene&) { engine::CreateObject("Level Root"); });
        world().registry().Register(game::GameManager::kWalkthroughScene, 11,
                                    [](engine::Scene&) { engine::CreateObject("Walkthrough Root"); });
    }
};

}  // namespace core_testing

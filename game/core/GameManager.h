#pragma once
// The player's whole progress for the run of the game (balances, lives, VIP, id lists,
// current skins, the level run in progress) and the scene flow on top of the base scene.
// Persistent singleton of the base scene. Other subsystems read the fields and change
// them only through the setters and operations below, which raise the matching events and
// write their save keys (keys live in SaveManager.h).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneOperation.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "game/core/Enums.h"
#include "game/core/records/RecordValues.h"

namespace game {

// The records it points to; a file that reads their fields includes their headers.
struct BaseSo;
struct BossSo;
struct CheckpointSo;
struct CurrencySo;
struct LevelSO;
struct PlayableCharacterSo;
struct RaritySo;
struct SceneSO;
struct SkillSo;
struct SkinSo;
struct TreasureSo;
struct VIPLevelSo;

// An ordered list of record ids without duplicates.
using IdList = std::vector<std::string>;

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;

    // Overlay scenes loaded on top of the current one.
    static constexpr const char* kSkinDatabaseScene = "SCENE Skin Database";
    static constexpr const char* kWalkthroughScene = "SCENE Walkthrough";
    static constexpr const char* kSkinScene = "SCENE Skin";
    // The main menu's content scene, switched to by the level run and the treasure gallery.
    static constexpr const char* kInventoryScene = "SCENE Inventory";
    static constexpr int kCharacterCount = 6;

    using Callback = std::function<void()>;

    // --- fields, in declaration order (designer ones are set by the scene's builder) ---
    bool isPaused = false;
    LevelType currentLevelType = LevelType::LEVEL;
    std::vector<const CheckpointSo*> defaultCheckpoints;
    const CheckpointSo* firstCheckpointSo = nullptr;
    std::vector<const LevelSO*> defaultLevelSos;
    std::vector<const RaritySo*> rarities;    // indexed by the RarityType value
    std::vector<const CurrencySo*> currencies;
    std::vector<const VIPLevelSo*> vipLevelSos;  // element k is the tier of VIP level k + 1
    std::vector<const PlayableCharacterSo*> defaultCharSos;
    std::vector<const SkinSo*> defaultSkinSos;
    const SkinSo* defaultBorvikSkinSo = nullptr;
    const SkinSo* defaultJevSkinSo = nullptr;
    const SkinSo* defaultTovSkinSo = nullptr;
    const SkinSo* defaultLumeaSkinSo = nullptr;
    const SkinSo* defaultDorekSkinSo = nullptr;
    const SkinSo* defaultSeltoSkinSo = nullptr;
    std::int64_t defaultBasicWtPrice = 0;
    std::int64_t defaultTreasureWtPrice = 0;
    std::int64_t defaultRefillLifePrice = 0;
    std::int64_t defaultLifeMaxCapacity = 5;
    std::int64_t defaultLifeRechargeTimeNeeded = 300;
    std::int64_t refillLifePriceIncreaseValue = 0;
    std::int64_t minimumLifeRechargeTimeNeeded = 0;
    std::int64_t defaultMoney = 0;
    std::int64_t defaultGem = 0;
    std::int64_t defaultLife = 5;
    FloatRange defaultRewardGemOnCp;
    FloatRange defaultRewardGemOnBeatBoss;
    const PlayableCharacterSo* currentSelectedChar = nullptr;
    const SkinSo* curBorvikSkin = nullptr;
    const SkinSo* curDorekSkin = nullptr;
    const SkinSo* curJevSkin = nullptr;
    const SkinSo* curTovSkin = nullptr;
    const SkinSo* curLumeaSkin = nullptr;
    const SkinSo* curSeltoSkin = nullptr;
    IdList unlockedBossLevelsId;
    IdList availUnlockBossLevelsId;
    IdList unlockedLevelsId;
    IdList unlockedCheckpointId;
    IdList unlockedWalkthroughCpId;
    IdList unlockedTreasureWalkthroughCpId;
    IdList unlockedSkillsId;
    IdList unlockedSkinsId;
    IdList unlockedBundleSkinsId;
    IdList collectedTreasuresId;
    IdList unlockedCharsId;
    IdList levelsBeatenId;
    IdList bossesBeatenId;
    IdList vipRewardClaims;
    std::map<std::string, std::int32_t> walkthroughAdsProgresses;
    bool unlockedSkillRunToggle = false;
    bool unlockedUnlimitedLife = false;
    bool unlockedSkillTimeManipulation = false;
    bool allowChangeCharacter = false;
    std::string currentActiveScene;
    const SceneSO* mainMenuSceneSo = nullptr;
    bool notifNewTreasure = false;
    std::int32_t totalDeath = 0;
    std::int64_t money = 0;
    std::int64_t life = 0;
    std::int64_t gem = 0;
    std::int64_t vipXp = 0;
    std::int64_t vipLevel = 0;
    std::int64_t vipLifeMaxCapacity = 0;
    std::int64_t vipLifeRechargeTimeNeeded = 0;
    std::int64_t curMaxLifeCapacity = 0;
    std::int64_t curLifeRechargeTimeNeeded = 0;
    std::int64_t curLifePrice = 0;
    const LevelSO* currentLevelSo = nullptr;
    const CheckpointSo* currentCpSo = nullptr;
    std::int32_t currentAreaIndex = 0;
    std::int32_t totalDeathThisCp = 0;
    bool hasShownWTDialogeThisPlaythrough = false;
    bool autoLoadFirstScene = false;
    const SceneSO* loadFirstSceneName = nullptr;
    std::int32_t overrideCheckpointFirstSpawn = -1;

    engine::Event<> onMoneyChanges;
    engine::Event<> onGemChanges;
    engine::Event<> onLifeChanges;
    engine::Event<> onVipXpChanges;
    engine::Event<> onVipLvChanges;
    engine::Event<> onDeath;
    engine::Event<> onGetCheckpoint;
    engine::Event<> onBeatLevel;
    engine::Event<> onBeatBoss;
    engine::Event<> onReachedMaxLifeCap;
    engine::Event<> onRecharghingLife;
    engine::Event<> onWatchRwdAds;
    engine::Event<> onUpdateLifeMaxCap;
    engine::Event<> onUpdateLifeRechargeTime;
    engine::Event<> onApplySkinLoad;
    engine::Event<> onChangeCharIcon;

    // The running switch's operations (the loading screen reads them), none between switches.
    engine::SceneOp loadSceneAsyncOperationSwitchScene;
    engine::SceneOp unloadSceneAsyncOperationSwitchScene;
    // The newest overlay load and unload, none once ended.
    engine::SceneOp loadSceneAsyncOperation;
    engine::SceneOp unloadSceneAsyncOperation;

    // --- engine steps ---
    void OnCreate() override;      // singleton rule
    void OnFirstFrame() override;  // start-up (GameManagerStartup.cpp)

    // --- properties: each setter raises its events and writes its key, even for the same value ---
    std::int64_t Money() const { return money; }
    void SetMoney(std::int64_t value);
    std::int64_t Gem() const { return gem; }
    void SetGem(std::int64_t value);
    std::int64_t Life() const { return life; }
    void SetLife(std::int64_t value);
    std::int64_t VipXp() const { return vipXp; }
    void SetVipXp(std::int64_t value);
    std::int64_t VipLevel() const { return vipLevel; }
    void SetVipLevel(std::int64_t value);
    std::int32_t TotalDeath() const { return totalDeath; }
    void SetTotalDeath(std::int32_t value);

    void AddVIPXp(std::int64_t value) { SetVipXp(vipXp + value); }
    void AddGem(std::int64_t value) { SetGem(gem + value); }
    void AddLife(std::int64_t value) { SetLife(life + value); }

    // --- currencies ---
    const CurrencySo* GetCurrency(CurrencyType type) const;  // none when no record matches
    std::int64_t GetCurrencyValue(CurrencyType type) const;   // RUPIAH and unknown types read gems
    void IncreaseCurrency(CurrencyType type, std::int64_t amount);
    // Pays when the balance covers the price; otherwise shows the currency's not-enough message.
    bool CanBuy(CurrencyType type, std::int64_t price);
    const RaritySo* GetRarityData(RarityType type) const;  // none (logged) when the table lacks it

    // --- lives and VIP ---
    std::int64_t GetFinalLifeMaxCapacity();
    std::int64_t GetFinalLifeRechargeTimeNeeded();
    std::int64_t GetRefillLifePrice();
    bool IsVipMaxLevel() const;
    void ApplyVipReward();
    void LoadVipReward();
    std::int32_t GetVipLevelFromAccumulatedXp();

    // --- id lists: append unless listed; a new id with save on starts a save-all run ---
    void AddIdToList(IdList& list, const std::string& id, bool save);
    void UnlockNewCheckpoint(const CheckpointSo* record, bool save);
    void UnlockNewCheckpoint(const std::string& id, bool save);
    void UnlockNewLevel(const LevelSO* record, bool save);
    void UnlockNewLevel(const std::string& id, bool save);
    void UnlockNewChar(const PlayableCharacterSo* record, bool save);
    void UnlockNewChar(const std::string& id, bool save);
    void UnlockNewSkill(const SkillSo* record, bool save);
    void UnlockNewSkill(const std::string& id, bool save);
    void UnlockNewSkin(const SkinSo* record, bool save);
    void UnlockNewSkin(const std::string& id, bool save);
    void UnlockNewBundleSkin(const SkinSo* record, bool save);
    void UnlockNewBundleSkin(const std::string& id, bool save);
    void UnlockNewBossLevel(const BossSo* record, bool save);
    void UnlockNewBossLevel(const std::string& id, bool save);
    void UnlockNewLevelBossId(const std::string& id, bool save);
    void SetAvailUnlockBossLevelId(const BossSo* record, bool save);
    void SetAvailUnlockBossLevelId(const std::string& id, bool save);
    void BeatNewBoss(const BossSo* record, bool save);
    void BeatNewBoss(const std::string& id, bool save);
    void BeatNewLevel(const LevelSO* record, bool save);
    void BeatNewLevel(const std::string& id, bool save);
    void CollectNewTreasure(const TreasureSo* record, bool save);
    void CollectNewTreasure(const std::string& id, bool save);
    void UnlockNewWalkthroughCp(const CheckpointSo* record, bool save);
    void UnlockNewWalkthroughCp(const std::string& id, bool save);
    void UnlockNewWalkthroughTreasureCp(const CheckpointSo* record, bool save);
    void UnlockNewWalkthroughTreasureCp(const std::string& id, bool save);
    void VIPRewardClaims(const VIPLevelSo* record, bool save);
    void VIPRewardClaims(const std::string& id, bool save);

    bool CheckLevel(const LevelSO* level) const;
    bool CheckArea(const CheckpointSo* checkpoint) const;
    bool CheckCharacter(const PlayableCharacterSo* character) const;
    bool CheckSkin(const SkinSo* skin) const;
    bool CheckBossLevel(const LevelSO* level) const;

    // --- walkthrough advertisements ---
    void ProgressAdsWalkthrough(const CheckpointSo* checkpoint);
    void ProgressAdsWalkthrough(const std::string& checkpointId);
    std::int32_t CheckProgressWatchAdsWalkthrough(const CheckpointSo* checkpoint) const;
    void OpenWalkthroughUI(const CheckpointSo* checkpoint);
    void OpenWalkthroughUI();

    // --- skins ---
    const SkinSo* GetCharacterSkin(PlayableCharacters character) const;
    void ChangeSkin(const SkinSo* skin);
    void SetDefaultSkin();
    // The skin id the save file should hold for the character: the stored one while it has not
    // been applied yet (or could not be), else the current skin's, else the default skin's;
    // none (logged) when there is nothing to write.
    std::optional<std::string> SkinIdToSave(PlayableCharacters character) const;

    // --- event raisers ---
    void OnGetCheckpoint() { onGetCheckpoint.Invoke(); }
    void OnBeatLevel() { onBeatLevel.Invoke(); }
    void OnBeatBoss() { onBeatBoss.Invoke(); }
    void OnWatchRwdAds() { onWatchRwdAds.Invoke(); }
    void OnChangeCharIcon() { onChangeCharIcon.Invoke(); }

    // The spawn checkpoint for a level of `checkpointCount` areas: `currentAreaIndex` when it
    // is one of them, else 0 (logged).
    std::int32_t SafeAreaIndex(std::int32_t checkpointCount) const;

    // --- start-up (GameManagerStartup.cpp) ---
    void LoadGame();
    void SetDefaultValue();
    void ApplyCurCharSkin();

    // --- scenes (GameManagerScenes.cpp) ---
    // A call while a switch is running is kept (the latest one, with its callback and music
    // flag) and runs when that switch ends; one for the scene the running switch already goes
    // to is ignored (logged).
    // Leaving a scene sets the time scale to 1 before the switch's second of game time.
    void SwitchScene(const std::string& sceneToLoad, Callback onSceneLoadedAction = {}, bool resetMusic = false);
    // An overlay belongs to the content scene it was opened over: the switch that leaves that
    // scene unloads it too. One already loaded, or loading, is not loaded again (logged).
    void LoadSceneAsync(const std::string& sceneName, Callback onSceneLoaded = {});
    // A second unload of an overlay that is already unloading is dropped (logged).
    void UnloadSceneAsync(const std::string& sceneName, Callback onSceneUnloaded = {});
    void GoToMenu();
    // Ignored (logged) while a switch is running. Time runs at 1 in the reloaded scene.
    void RestartScene();
    // Toggles the pause.
    void PauseGame();
    // Pausing stops time; unpausing sets the time scale to 1, or back to a slower speed that
    // ran before the pause in this scene (the half-speed button's). Asking for the state it is
    // in already does nothing.
    void PauseGame(bool pause);
    // A speed chosen by the player (the half-speed button): at once, or under the pause the
    // one that unpausing goes back to, so time never runs under the pause panel.
    void SetPlayerTimeScale(float scale);
    void EnableCursor();
    bool IsSwitchingScene() const;

    // The level selection's fade before its switch: from the fade's start to the switch's.
    void SetAreaStarting(bool starting) { areaStarting_ = starting; }
    bool IsAreaStarting() const { return areaStarting_; }
    // True, with a log line naming `press`, while an area start's fade or a switch is under
    // way: a press that would open an overlay or start another switch is ignored then.
    bool IgnorePressDuringSceneChange(const std::string& press) const;

private:
    const SkinSo*& CurrentSkinSlot(PlayableCharacters character);
    const SkinSo* DefaultSkinOf(PlayableCharacters character) const;
    void AddRecordId(IdList& list, const BaseSo* record, bool save, const char* what);
    void StartSaveAll();

    engine::Routine SwitchSceneRoutine(std::string sceneToLoad, Callback onSceneLoadedAction);
    engine::Routine LoadSceneRoutine(std::string sceneName, Callback onSceneLoaded);
    engine::Routine UnloadSceneRoutine(std::string sceneName, Callback onSceneUnloaded);
    engine::Routine ApplySkinsRoutine();

    struct SwitchRequest {
        std::string sceneToLoad;
        Callback onSceneLoadedAction;
        bool resetMusic = false;
    };
    // An overlay loaded through LoadSceneAsync, until its unload ends.
    struct OverlayScene {
        std::string name;
        std::string openedOver;  // the content scene it belongs to; empty before the first switch
        engine::SceneOp load;
        bool unloading = false;
        bool ownerLeft = false;  // its scene was left while it was still loading
    };
    OverlayScene* FindOverlay(const std::string& name);
    // Where an overlay opened now belongs: the switch's new scene once the old one is leaving.
    const std::string& ContentSceneNow() const;
    void UnloadOverlaysOf(const std::string& contentScene);

    bool switchRunning_ = false;
    engine::RoutineHandle switchRoutine_;
    std::string switchTarget_;  // where the running switch goes
    std::optional<SwitchRequest> queuedSwitch_;
    bool switchLeaving_ = false;  // the running switch has begun to unload the scene it leaves
    bool areaStarting_ = false;
    std::vector<OverlayScene> overlays_;
    float timeScaleBeforePause_ = 1.0f;
    // Stored skin ids read at load time, per character (PlayableCharacters value), kept until
    // applied so a save-all before that writes them back instead of the designer skins.
    std::array<std::optional<std::string>, kCharacterCount> pendingSkinIds_;
    // Characters already reported as saved with their default skin (once a run is enough).
    mutable std::array<bool, kCharacterCount> reportedDefaultSkin_{};
};

}  // namespace game

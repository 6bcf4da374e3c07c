// The base scene: the persistent managers, made once with the first scene.
#include "content/Content.h"
#include "content/scenes/Records.h"
#include "content/scenes/SceneNames.h"
#include "engine/ads/AdSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Objects.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/records/Records.h"
#include "game/level/TutorialManager.h"
#include "game/player/MainCamera.h"
#include "game/progression/CurrencyDisplaysBuilder.h"
#include "game/progression/TaskManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizationManager.h"
#include "game/services/SettingManager.h"
#include "game/ui/GlobalUiBuilder.h"
#include "game/ui/LoadingScreenUI.h"
#include "engine/audio/AudioSystem.h"

namespace content::scenes {
namespace {

using namespace game;

// Fills in the manager's starting data right after the component is added. Records are looked up
// by id in the database, so they must be loaded before this scene is built.
void SetUpGameManager(GameManager& gm) {
    gm.autoLoadFirstScene = true;
    gm.loadFirstSceneName = Rec<SceneSO>("scene_main_menu");
    // The first scene and the main menu are the same record; copying the field keeps them equal if
    // the id above changes.
    gm.mainMenuSceneSo = gm.loadFirstSceneName;
    gm.overrideCheckpointFirstSpawn = -1;
    gm.defaultRewardGemOnCp = {2.0f, 4.0f};
    gm.defaultRewardGemOnBeatBoss = {20.0f, 30.0f};

    gm.defaultCheckpoints = Recs<CheckpointSo>({"cp_l1_a1"});
    // The same id as the one default checkpoint above; change the two together so that the first
    // checkpoint stays among the defaults.
    gm.firstCheckpointSo = Rec<CheckpointSo>("cp_l1_a1");
    gm.defaultLevelSos = Recs<LevelSO>({"level_1"});
    gm.rarities = Recs<RaritySo>({"rarity_basic", "rarity_epic", "rarity_legendary"});
    gm.currencies = Recs<CurrencySo>(
        {"currency_money", "currency_gem", "currency_rupiah", "currency_life", "currency_vip_xp"});
    gm.vipLevelSos = Recs<VIPLevelSo>({"vip_1", "vip_2", "vip_3", "vip_4", "vip_5", "vip_6"});
    gm.defaultCharSos = Recs<PlayableCharacterSo>({"char_borvik"});
    // This is also the sole entry of defaultCharSos, so the selected character is one of the
    // defaults.
    gm.currentSelectedChar = Rec<PlayableCharacterSo>("char_borvik");

    gm.defaultBorvikSkinSo = Rec<SkinSo>("skin_borvik_default");
    gm.defaultJevSkinSo = Rec<SkinSo>("skin_jev_default");
    gm.defaultLumeaSkinSo = Rec<SkinSo>("skin_lumea_default");
    gm.defaultDorekSkinSo = Rec<SkinSo>("skin_dorek_default");
    gm.defaultTovSkinSo = Rec<SkinSo>("skin_tov_default");
    gm.defaultSeltoSkinSo = Rec<SkinSo>("skin_selto_default");
    // Built from the six fields above, so it has to follow them.
    gm.defaultSkinSos = {gm.defaultBorvikSkinSo, gm.defaultJevSkinSo, gm.defaultLumeaSkinSo,
                         gm.defaultDorekSkinSo, gm.defaultTovSkinSo, gm.defaultSeltoSkinSo};
    // A skin whose record was not found is dropped from the list, so code walking it meets no
    // null. The single fields keep their null: with one record missing, the list holds five skins
    // and that field is still empty.
    std::erase(gm.defaultSkinSos, nullptr);

    gm.defaultMoney = 0;
    gm.defaultGem = 100;
    // Starting lives equal the capacity on the next line, so a new game begins with full lives.
    gm.defaultLife = 5;
    gm.defaultLifeMaxCapacity = 5;
    gm.defaultLifeRechargeTimeNeeded = 300;
    gm.minimumLifeRechargeTimeNeeded = 60;
    gm.defaultRefillLifePrice = 20;
    gm.refillLifePriceIncreaseValue = 10;
    gm.defaultBasicWtPrice = 30;
    gm.defaultTreasureWtPrice = 50;
}

// The three rewarded placements on one object, their units from the build's settings.
void BuildAdsManager() {
    // The names listed here are the ones placement() asks for below; a new placement needs its
    // name in both spots.
    const engine::AdSettings settings = engine::LoadAdSettings(ContentDirectory() / "settings" / "ads.json",
                                                               {"chain_gem", "walkthrough", "refill_life"});
    engine::GameObject* go = engine::CreateObject("AdsManager");
    auto* manager = go->AddComponent<AdsManager>();
    manager->serviceKey = settings.serviceKey;
    manager->userId = settings.userId;
    // Adds one more rewarded-ad component to the shared object on each call and returns it for the
    // manager to keep. When the settings hold no unit for the name, the component's own default
    // adUnitId stays in place.
    auto placement = [&](const char* name) {
        auto* ad = go->AddComponent<BaseAdRewarded>();
        if (std::string unit = settings.AdUnitId(name); !unit.empty()) ad->adUnitId = std::move(unit);
        return ad;
    };
    manager->adRwdChainGem = placement("chain_gem");
    manager->adRwdWalkthrough = placement("walkthrough");
    manager->adRwdRefillLife = placement("refill_life");
}

// The one camera of the run; its brain takes the pose of each level's virtual camera.
void BuildMainCamera() {
    engine::GameObject* go = engine::CreateObject("MainCamera");
    go->tag = engine::Camera::kMainCameraTag;
    go->AddComponent<engine::Camera>();
    go->AddComponent<engine::CameraBrain>();
    go->AddComponent<MainCamera>();
}

// The task list, its queue made from every task template in file order.
void BuildTaskManager() {
    auto* tasks = engine::CreateObject("TaskManager")->AddComponent<TaskManager>();
    // The templates must be assigned before InitializeAllTaskObj, which takes no arguments and
    // works from the component's own data.
    tasks->allTaskSos = RecordDatabase::Main().All<TaskSo>();
    tasks->InitializeAllTaskObj();
}

}  // namespace

// Builds the persistent objects in order: the managers first, then the camera and the tasks, and
// the global interface last, as the currency displays and the loading tips are attached to it.
void BuildBaseScene() {
    SetUpGameManager(*engine::CreateObject("GameManager")->AddComponent<GameManager>());
    engine::CreateObject("SaveManager")->AddComponent<SaveManager>();
    engine::CreateObject("TimeManager")->AddComponent<TimeManager>();

    engine::GameObject* audio = engine::CreateObject("AudioManager");
    auto* manager = audio->AddComponent<AudioManager>();
    // Music and effects get separate sources under the same parent, so a button click does not
    // take over the source that loops the music.
    auto* music = engine::CreateObject("Music", audio)->AddComponent<engine::AudioSource>();
    music->loop = true;
    music->SetClip(engine::AudioClips::Define(kMenuMusic, 96.0f));
    music->playOnActivate = true;
    manager->bgmAudioSource = music;
    manager->audioSource = engine::CreateObject("Effects", audio)->AddComponent<engine::AudioSource>();
    manager->buttonSfx = engine::AudioClips::Define(kButtonClick, 0.2f);

    engine::CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();

    // Taken by reference because SettingManager keeps a pointer to this mixer; a local copy would
    // leave that pointer dangling when the function returns.
    engine::AudioMixer& mixer = engine::AudioSystem::Current().Mixer("Main");
    // Both volumes are exposed under SettingManager's own constants, and before that component is
    // created, so the names exist on the mixer by the time it can use them.
    mixer.ExposeParameter(SettingManager::kSfxVolumeParameter, 0.0f);
    mixer.ExposeParameter(SettingManager::kMusicVolumeParameter, 0.0f);
    auto* settings = engine::CreateObject("SettingManager")->AddComponent<SettingManager>();
    settings->audioMixer = &mixer;
    settings->superLowGraphicNotifLoc = LocText{"UI", "settings.superLowGraphicNotif"};

    BuildAdsManager();
    engine::CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    BuildMainCamera();
    BuildTaskManager();

    // The interface may come back null. The steps after it check for that, and the rest of the
    // scene stands without it.
    UIManager* ui = BuildGlobalUi();
    if (ui != nullptr) BuildGlobalCurrencyDisplays(*ui);
    // The tips are set only if the interface, its loading screen object and the LoadingScreenUI
    // component all exist; otherwise they are skipped without a message.
    if (engine::GameObject* loading = ui != nullptr ? ui->loadingScreenUi.Get() : nullptr)
        if (auto* screen = loading->GetComponent<LoadingScreenUI>())
            screen->locTableAndKeys = LocTableAndKeys{"UI", {"tips.1", "tips.2", "tips.3"}};
}

}  // namespace content::scenes

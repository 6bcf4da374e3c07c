// Level 1's survival rounds: a spike round at area 3's spawn, whose end opens a side alcove,
// and an eight-shooter round in a side arena of area 2, started from a pad by the west wall.
// Every hazard stays clear of the walking line (|x| < 2), so a player who keeps to it lives.
#include <array>
#include <cmath>
#include <string>

#include "content/scenes/level/HazardParts.h"
#include "content/scenes/level/LevelBlocks.h"
#include "content/scenes/level/PlayerRig.h"
#include "content/scenes/level1/Level1Layout.h"
#include "content/scenes/level1/Level1Parts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextColor.h"
#include "game/level/AreaTag.h"
#include "game/hazards/GroundSpikeSurvivalArea.h"
#include "game/hazards/HOSTILEShooter.h"
#include "game/hazards/ObstacleLava.h"
#include "game/hazards/Shooter8DirSurvivalArea.h"
#include "game/hazards/SurvivalAreaManager.h"

namespace content::scenes::level1 {
namespace {

using level::Bounds;

// Area 3's round: its trigger covers the spawn at Checkpoint3, its spikes strike east of the line.
constexpr float kSpikeRoundZ = level::CheckpointZ(2);
constexpr int kSpikeRoundSeconds = 10;
const Bounds kSpikeRoundStart{{-kCorridorHalfWidth, kVolumeFloor, kSpikeRoundZ - 1.0f},
                                     {kCorridorHalfWidth, kVolumeTop, kSpikeRoundZ + 1.0f}};
// Centres of the strikes; a strike's 0.6-unit box then spans x from 2.1 to 3.4.
const engine::Vec3 kSpikeBoxCentre{2.75f, 0.0f, kSpikeRoundZ + 3.0f};
const engine::Vec3 kSpikeBoxSize{0.7f, 0.0f, 10.0f};
constexpr float kSpikeHalfWidth = 0.3f;
// The bars reach from the west wall to x = -2.5 only, so even while closed they leave the walking
// line free.
const Bounds kSurvivalGate{{-kCorridorHalfWidth + 0.1f, 0.0f, kSpikeRoundZ + 6.0f},
                                  {-2.5f, kWallHeight, kSpikeRoundZ + 6.3f}};

// Area 2's round: the pad by the west wall, the arena well beyond it. The shooters see 7 units,
// so from the corridor (more than 8 units from the nearest) none ever fires.
const Bounds kShooterRoundPad{{-kCorridorHalfWidth + 0.1f, kVolumeFloor, 44.0f}, {-2.2f, kVolumeTop, 46.0f}};
const engine::Vec3 kShooterArenaCentre{-16.0f, 0.0f, 45.0f};
constexpr float kShooterRing = 4.0f;
// Reaches well past the arena's centre, 4 units from a shooter, but not as far as the shooter
// opposite, 8 units away.
constexpr float kShooterRange = 7.0f;
constexpr int kShooterRoundSeconds = 20;
constexpr int kShooterCount = 8;

// A "Player" trigger box over `bounds` on `go`, once only, that calls `hit`.
template <typename Fn>
void StartOnPlayerEnter(engine::GameObject& go, const Bounds& bounds, Fn hit) {
    game::BaseTrigger* trigger = level::AddTriggerVolume(go, bounds, {level::kPlayerTag});
    trigger->triggerOnce = true;
    // `hit` is captured by value because the listener outlives this call. `mutable` also admits
    // callables whose call operator is not const. The collider is dropped, as `hit` takes no
    // arguments.
    trigger->onTriggerEnter.AddSceneListener([hit](engine::Collider&) mutable { hit(); });
}

// One spike: a marker, then a killing strike at a random point of `box`, then back to the pool.
engine::Prefab SpikeTemplate(engine::GameObject* box) {
    // The builder below runs later, whenever a spike is made, so it keeps a Ref and asks it for
    // the box at that time instead of holding a raw pointer.
    const engine::Ref<engine::GameObject> area = box;
    return engine::Prefab{"SurvivalSpike", [area](engine::GameObject* parent) {
                              engine::GameObject* root = engine::CreateObject("SurvivalSpike", parent);
                              auto* strike = root->AddComponent<game::ObstacleLava>();
                              // Marker and strike both start hidden under a root that stays
                              // active, because the ObstacleLava on the root has to run in order
                              // to show them.
                              engine::GameObject* marker = level::Hidden("SpikeMarker", root);
                              marker->AddComponent<engine::MeshRenderer>()->material = "SpikeWarning";
                              engine::GameObject* spike = level::Hidden("SpikeStrike", root);
                              spike->AddComponent<engine::MeshRenderer>()->material = "SpikeIron";
                              // Half extents around the strike's own point: 0.6 units wide and
                              // deep, and 1.5 tall. For a point on the floor the box spans y from
                              // -0.75 to 0.75, so only its upper half stands above the ground.
                              const engine::Vec3 half{kSpikeHalfWidth, 0.75f, kSpikeHalfWidth};
                              level::AddKillingVolume(*spike, {-half, half}, "obstacle_spike");
                              strike->indicator = marker;
                              strike->obstacleCol = spike;
                              strike->delayUntilEngage = {0.8f, 1.0f};
                              // Both ends are equal, which fixes the lifetime at 0.5, while the
                              // delay before the strike still varies between 0.8 and 1.0.
                              strike->delayLifetime = {0.5f, 0.5f};
                              strike->disableIndicator = true;
                              strike->spawnType = game::SpawnType::SPAWN_ON_RANDOM_AREA;
                              strike->spawnPos = area.Get();
                              strike->delayDestroy = 0.2f;
                              return root;
                          }};
}

// The countdown text sits on a child of the canvas, so it shows only while the canvas is active.
// Both rounds receive the same two pointers and so write to the same text.
struct RoundScreen {
    engine::GameObject* canvas;
    engine::Text* countdown;
};

// "SurvivalCanvas" with "SurvivalCountdown": shared by the level's rounds, on only during one.
RoundScreen BuildRoundScreen(const level::LevelCanvas& levelCanvas) {
    engine::GameObject* canvas = level::Hidden("SurvivalCanvas", levelCanvas.root);
    engine::GameObject* text = engine::CreateObject("SurvivalCountdown", canvas);
    text->transform().localPosition = {0.0f, 300.0f, 0.0f};
    text->AddComponent<engine::TextColor>();
    return {canvas, text->AddComponent<engine::Text>()};
}

game::CountdownSetting Stage(const char* id, int timeFlag, game::Color32 colour, float size, float shake) {
    game::CountdownSetting s;
    s.id = id;
    s.timeFlag = timeFlag;
    s.textColor = colour;
    s.textSize = size;
    s.textShake = shake;
    return s;
}

// Joins one round's obstacle area to the shared screen and sets its length, countdown stages and
// sounds. Starting the round and reacting to its end are left to the caller.
game::SurvivalAreaManager* BuildManager(const std::string& name, engine::GameObject* parent, const RoundScreen& screen,
                                        int seconds, game::BaseSurvivalArea* area) {
    auto* manager = engine::CreateObject(name, parent)->AddComponent<game::SurvivalAreaManager>();
    manager->baseSurvivalArea = area;
    manager->countdownText = screen.countdown;
    manager->canvasSurvivalArea = screen.canvas;
    manager->setTimer = seconds;
    // Both rounds get these same stages whatever their length, so changing `seconds` does not move
    // the flags 0 and 3.
    manager->countdownSettings = {Stage("calm", 0, {255, 255, 255, 255}, 64.0f, 0.0f),
                                  Stage("hurry", 3, {255, 64, 32, 255}, 88.0f, 6.0f)};
    manager->survivalAreaBgm = engine::AudioClips::Define("music_survival", 64.0f);
    manager->timerTickSfx = engine::AudioClips::Define("sfx_survival_tick", 0.2f);
    manager->onFinishSfx = engine::AudioClips::Define("sfx_survival_finish", 1.5f);
    return manager;
}

// Each part is built before the one that refers to it: the strike box for the spike template, the
// area for the manager, and the manager for the gate's listener and the start trigger.
void BuildSpikeRound(const RoundScreen& screen, engine::GameObject* area3) {
    engine::GameObject* root = engine::CreateObject("SpikeSurvival", area3);
    engine::GameObject* box = engine::CreateObject("SpikeStrikeBox", root);
    box->transform().SetPosition(kSpikeBoxCentre);
    // This object has no mesh or collider. Its position and scale only describe the region that
    // each spike receives as spawnPos.
    box->transform().localScale = kSpikeBoxSize;

    engine::GameObject* areaObject = engine::CreateObject("SpikeSurvivalArea", root);
    auto* area = areaObject->AddComponent<game::GroundSpikeSurvivalArea>();
    area->obstacleTemplate = SpikeTemplate(box);
    area->obstacleParent = engine::CreateObject("SpikePool", areaObject);
    game::GroundSpikeDifSetting first;
    first.obstacleAmount = {1.0f, 3.0f};
    first.obstacleSpawnDelay = {1.5f, 2.0f};
    // Harder than the first setting on both counts: the amount rises from 1-3 to 2-4 and the delay
    // falls from 1.5-2.0 to 1.0-1.5. Its flag of 5 is half of kSpikeRoundSeconds, so look at both
    // when changing the round's length.
    game::GroundSpikeDifSetting second;
    second.timeFlag = 5;
    second.obstacleAmount = {2.0f, 4.0f};
    second.obstacleSpawnDelay = {1.0f, 1.5f};
    area->difSetting = {first, second};

    game::SurvivalAreaManager* manager = BuildManager("SpikeSurvivalManager", root, screen, kSpikeRoundSeconds, area);
    engine::GameObject* gate = level::SolidBox("SurvivalGate", kSurvivalGate, "IronBars", root);
    const engine::Ref<engine::GameObject> bars = gate;
    // Switching the bars off opens the alcove. The Ref is checked first, since the gate may be
    // gone by the time the round ends.
    manager->onDone.AddSceneListener([bars] {
        if (engine::GameObject* g = bars.Get()) g->SetActive(false);
    });

    StartOnPlayerEnter(*engine::CreateObject("SpikeSurvivalStart", root), kSpikeRoundStart,
                       engine::WeakCallback(manager, &game::SurvivalAreaManager::StartSurvival));
}

// Builds the arena, then its shooters, then the manager and the pad that starts it. Unlike the
// spike round, nothing here listens to onDone, so finishing opens no gate.
void BuildShooterRound(const RoundScreen& screen, engine::GameObject* area2) {
    engine::GameObject* root = engine::CreateObject("ShooterSurvival", area2);
    engine::GameObject* arena = engine::CreateObject("ShooterArena", root);
    arena->transform().SetPosition(kShooterArenaCentre);
    // A slab with its top at y 0, spanning x from -22 to -10 and z from 39 to 51. The shooters'
    // ring has a radius of 4, which leaves 2 units of floor behind the outermost ones.
    level::SolidBox("ShooterArenaFloor",
                    {kShooterArenaCentre - engine::Vec3{6.0f, 0.5f, 6.0f}, kShooterArenaCentre + engine::Vec3{6.0f, 0.0f, 6.0f}},
                    "FloorStone", arena);

    engine::GameObject* areaObject = engine::CreateObject("ShooterSurvivalArea", root);
    auto* area = areaObject->AddComponent<game::Shooter8DirSurvivalArea>();
    area->obstacleParent = arena;
    for (int i = 0; i < kShooterCount; ++i) {
        // Steps of 45 degrees. Sine goes to x and cosine to z, so i = 0 stands at z = 49, straight
        // north of the centre, and i = 2 at x = -12, the side nearest the corridor. The float
        // factors come first, so the division by the int count is not truncated.
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kShooterCount;
        const engine::Vec3 at = kShooterArenaCentre + engine::Vec3{std::sin(angle), 0.0f, std::cos(angle)} * kShooterRing;
        engine::GameObject* go = level::Hidden(("Shooter" + std::to_string(i + 1)).c_str(), arena);
        go->transform().SetPosition(at + engine::Vec3{0.0f, 1.0f, 0.0f});
        // The target is raised by the same 1 unit as the shooter, so it looks level across the
        // arena and not down at the floor.
        go->transform().LookAt(kShooterArenaCentre + engine::Vec3{0.0f, 1.0f, 0.0f});
        auto* shooter = go->AddComponent<game::HOSTILEShooter>();
        shooter->useShootRange = true;
        shooter->useShootLookAtTarget = true;
        shooter->shootRange = kShooterRange;
        shooter->bulletParent = engine::CreateObject("Bullets", arena);
        shooter->bulletTemplate = level::BulletTemplate("SurvivalBullet", {});
        // A child of the shooter, so the muzzle turns along with it.
        shooter->bulletSpawnPoint = engine::CreateObject("Muzzle", go);
        // Added in ring order: neighbours in this list stand 45 degrees apart, and entries four
        // apart face each other.
        area->shootersGo.emplace_back(shooter);
    }
    game::Shotter8DirDifSetting first;
    first.shooterAmount = 2;
    first.shootDelay = {1.5f, 2.5f};
    first.bulletSpeed = {4.0f, 5.0f};
    // Each setting starts as a copy of the one before, so values not set again carry over. All
    // three share the shoot delay of 1.5 to 2.5, and the second keeps the first's bullet speed of
    // 4 to 5. An edit to `first` therefore reaches the later ones too.
    game::Shotter8DirDifSetting second = first;
    second.timeFlag = 14;
    second.shooterAmount = 4;
    game::Shotter8DirDifSetting third = second;
    third.timeFlag = 7;
    // Uses the count that also drives the loop above, so the last setting asks for exactly as many
    // shooters as were built. Across the settings the amount doubles from 2 to 4 to 8.
    third.shooterAmount = kShooterCount;
    third.bulletSpeed = {5.0f, 7.0f};
    area->difSetting = {first, second, third};

    game::SurvivalAreaManager* manager = BuildManager("ShooterSurvivalManager", root, screen, kShooterRoundSeconds, area);
    engine::GameObject* pad = engine::CreateObject("ShooterSurvivalPad", root);
    pad->AddComponent<engine::MeshRenderer>()->material = "PadRune";
    StartOnPlayerEnter(*pad, kShooterRoundPad, engine::WeakCallback(manager, &game::SurvivalAreaManager::StartSurvival));
}

}  // namespace

// The screen is built once and passed to both rounds. The fixed indices need at least three areas:
// areas[1] takes the shooters and areas[2] the spikes.
void BuildSurvivalRounds(const level::LevelCanvas& canvas, const std::array<game::AreaTag*, level::kAreaCount>& areas) {
    const RoundScreen screen = BuildRoundScreen(canvas);
    BuildShooterRound(screen, areas[1]->dynamicObjParent.Get());
    BuildSpikeRound(screen, areas[2]->dynamicObjParent.Get());
}

}  // namespace content::scenes::level1

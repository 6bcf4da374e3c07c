// One frame of a busy level: the player walking a corridor through 200 triggers, 50
// creatures walking after it on navigation agents, 30 looping tweens, 100 routines and the
// camera following; against a raw loop doing the same arithmetic on plain arrays.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "bench/BenchRatios.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Routine.h"
#include "engine/support/Time.h"
#include "engine/tween/Tween.h"

namespace {

using engine::Vec3;

// The counts size the objects that BuildLevel creates and the arrays in RawLevel alike, so
// changing one here changes both sides of the comparison together.
constexpr int kTriggers = 200;
constexpr int kCreatures = 50;
constexpr int kTweens = 30;
constexpr int kRoutines = 100;
constexpr float kCorridor = 100.0f;  // the player walks z = 0 .. 100 and back
constexpr float kWalkSpeed = 5.0f;
constexpr float kFrame = 1.0f / 60.0f;

// Walks the controller up and down the corridor. The controller has to be assigned right after
// AddComponent, because Tick uses it without a null check.
class Walker : public engine::Component {
public:
    void Tick() override {
        const float z = transform().position().z;
        // The heading flips only once the player has passed an end, so it overshoots by up to one
        // step, 5 * 1/60 = about 0.083 units, before turning. Between the ends neither test fires
        // and the last heading is kept.
        if (z > kCorridor) heading = -1.0f;
        if (z < 0.0f) heading = 1.0f;
        // The downward 0.1 is a distance per call, while the walk along z is scaled by the frame
        // time.
        controller->Move(Vec3(0.0f, -0.1f, heading * kWalkSpeed * engine::Time::deltaTime));
    }
    engine::CharacterController* controller = nullptr;
    float heading = 1.0f;
};

class CountContacts : public engine::Component {
public:
    void OnContactEnter(engine::Collider&) override { benchmark::DoNotOptimize(++entered); }
    long entered = 0;
};

class Chase : public engine::Component {
public:
    // The destination is set again on every tick because the target keeps moving; one call at the
    // start would send the creature to where the player stood then.
    void Tick() override { agent->SetDestination(target->transform().position()); }
    engine::NavAgent* agent = nullptr;
    engine::GameObject* target = nullptr;
};

// An endless beat: each pass suspends for 0.1 s and then counts once. The routine keeps the raw
// pointer across suspensions, so the counter must outlive it.
engine::Routine Pulse(long* beats) {
    for (;;) {
        co_await engine::WaitSeconds{0.1f};
        benchmark::DoNotOptimize(++*beats);
    }
}

// Shared by all the Pulse routines. At namespace scope it outlives the world and the routines
// holding its address; it is not reset between runs.
long g_beats = 0;

void BuildLevel() {
    engine::GameObject* floor = engine::CreateObject("Floor");
    // With its centre at y = -0.5 and a height of 1, the floor's top lies at y = 0. Its length of
    // 200 around z = 50 reaches from -50 to 150, well past both turning points.
    floor->transform().SetPosition(Vec3(0.0f, -0.5f, kCorridor / 2.0f));
    floor->AddComponent<engine::BoxCollider>()->size = Vec3(20.0f, 1.0f, kCorridor * 2.0f);

    engine::GameObject* player = engine::CreateObject("Player");
    player->transform().SetPosition(Vec3(0.0f, 0.08f, 0.0f));
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->center = Vec3(0.0f, 1.0f, 0.0f);
    player->AddComponent<Walker>()->controller = controller;

    for (int i = 0; i < kTriggers; ++i) {
        engine::GameObject* zone = engine::CreateObject("Trigger");
        // Four triggers a row and a row every 2 units, so 200 triggers fill z = 0 to 98. For i = 5
        // the column is 1 and the row is 1, which gives x = -1.5 and z = 2. RawLevel repeats this
        // formula, so change both together.
        zone->transform().SetPosition(Vec3(float(i % 4) * 3.0f - 4.5f, 1.0f, float(i / 4) * 2.0f));
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->size = Vec3(2.0f, 2.0f, 1.0f);
        box->isTrigger = true;
        zone->AddComponent<CountContacts>();
    }
    for (int i = 0; i < kCreatures; ++i) {
        engine::GameObject* creature = engine::CreateObject("Creature");
        // Ten creatures a row, rows 20 units apart: i = 37 stands at x = 7 - 5 = 2 and z = 3 * 20
        // = 60. RawLevel starts its creatures at the same places.
        creature->transform().SetPosition(Vec3(float(i % 10) - 5.0f, 0.0f, float(i / 10) * 20.0f));
        auto* agent = creature->AddComponent<engine::NavAgent>();
        agent->speed = 3.0f;
        auto* chase = creature->AddComponent<Chase>();
        chase->agent = agent;
        chase->target = player;
    }
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject* lamp = engine::CreateObject("Lamp");
        lamp->transform().SetPosition(Vec3(6.0f, 3.0f, float(i) * 3.0f));
        engine::Tween::Move(lamp->transform(), Vec3(6.0f, 1.0f, float(i) * 3.0f), 1.5f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Each routine has an object of its own, and all begin with the same wait, so their beats tend
    // to fall in the same frames instead of being spread out.
    for (int i = 0; i < kRoutines; ++i) engine::StartRoutine(*engine::CreateObject("Timer"), Pulse(&g_beats));

    engine::GameObject* camera = engine::CreateObject("Main Camera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::CameraBrain>();
    engine::GameObject* follow = engine::CreateObject("Follow Camera");
    auto* virtualCamera = follow->AddComponent<engine::VirtualCamera>();
    virtualCamera->follow = player;
    virtualCamera->lookAt = player;
    virtualCamera->offset = Vec3(0.0f, 4.0f, -6.0f);
    engine::Physics::SyncTransforms();
}

void BM_BusyLevelFrame(benchmark::State& state) {
    // The world is made before BuildLevel, which creates its objects without naming a world.
    engine::World world;
    BuildLevel();
    // Ten steps run before timing starts, which keeps the work of the first frames out of the
    // measured loop.
    for (int i = 0; i < 10; ++i) world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);

// The same work with nothing but arrays: the walk, the trigger overlaps, the chasers' steps,
// the tweens' lerps, the routines' timers and the camera's pose.
struct RawLevel {
    Vec3 player{0.0f, 0.0f, 0.0f};
    float heading = 1.0f;
    std::array<Vec3, kTriggers> triggers{};
    std::array<bool, kTriggers> inside{};
    std::array<Vec3, kCreatures> creatures{};
    std::array<float, kTweens> tweenTime{};
    std::array<Vec3, kTweens> lamps{};
    std::array<float, kRoutines> timers{};
    Vec3 camera{};
    long entered = 0, beats = 0;

    RawLevel() {
        for (int i = 0; i < kTriggers; ++i) triggers[i] = Vec3(float(i % 4) * 3.0f - 4.5f, 1.0f, float(i / 4) * 2.0f);
        for (int i = 0; i < kCreatures; ++i) creatures[i] = Vec3(float(i % 10) - 5.0f, 0.0f, float(i / 10) * 20.0f);
    }

    void Frame(float dt) {
        if (player.z > kCorridor) heading = -1.0f;
        if (player.z < 0.0f) heading = 1.0f;
        player.z += heading * kWalkSpeed * dt;
        for (int i = 0; i < kTriggers; ++i) {
            const Vec3 d = triggers[i] - player;
            const bool now = std::abs(d.x) < 1.5f && std::abs(d.y) < 2.0f && std::abs(d.z) < 1.0f;
            if (now && !inside[i]) ++entered;
            inside[i] = now;
        }
        for (Vec3& c : creatures) {
            // Clearing y keeps the chase on the ground plane. A creature moves 3 * 1/60 = 0.05
            // units a frame, and min(step, len) stops it from overshooting: at a distance of 10
            // the offset is scaled by 0.05 / 10 = 0.005. The 0.01 test also avoids dividing by
            // zero on arrival.
            Vec3 d = player - c;
            d.y = 0.0f;
            const float len = std::sqrt(d.x * d.x + d.z * d.z);
            const float step = 3.0f * dt;
            if (len > 0.01f) c += d * (std::min(step, len) / len);
        }
        for (int i = 0; i < kTweens; ++i) {
            tweenTime[i] += dt;
            // One cycle lasts 3 s, 1.5 s down and 1.5 s back, so phase runs from 0 to 2 and its
            // second half is mirrored. At 2 s the phase is 1.33, t is 0.67 and the lamp hangs at y
            // = 3 - 1.33 = 1.67.
            const float phase = std::fmod(tweenTime[i], 3.0f) / 1.5f;
            const float t = phase <= 1.0f ? phase : 2.0f - phase;
            lamps[i] = Vec3(6.0f, 3.0f - 2.0f * t, float(i) * 3.0f);
        }
        // Adding 0.1 instead of resetting to it carries the overshoot into the next beat, so the
        // average rate holds at any frame length. Timers start at 0, so the first frame already
        // beats: 0 - 0.0167 + 0.1 leaves 0.0833.
        for (float& timer : timers)
            if ((timer -= dt) <= 0.0f) timer += 0.1f, ++beats;
        camera = player + Vec3(0.0f, 4.0f, -6.0f);
        // Without these the compiler could see that the results are never read and drop the loops
        // that produce them.
        benchmark::DoNotOptimize(camera);
        benchmark::DoNotOptimize(lamps);
        benchmark::DoNotOptimize(entered);
        benchmark::DoNotOptimize(beats);
    }
};

void BM_RawLevelLoop(benchmark::State& state) {
    RawLevel level;
    for (auto _ : state) level.Frame(kFrame);
}
BENCHMARK(BM_RawLevelLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The last two names must match the registered benchmark functions, so renaming a function
    // means changing its string here.
    return bench::RunWithRatios(argc, argv, {{"busy level frame / raw loop over plain arrays", "BM_BusyLevelFrame",
                                              "BM_RawLevelLoop", 0.0}});
}

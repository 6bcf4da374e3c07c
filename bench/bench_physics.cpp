// One fixed step of a busy level: 400 static colliders, 30 moving bodies, a dozen triggers and a
// walking controller; and the queries a frame asks.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/support/Time.h"

namespace {

using engine::Vec3;

constexpr int kStatic = 400;
constexpr int kBodies = 30;
constexpr int kTriggers = 12;

class Walker : public engine::Component {
public:
    // Turning the heading by 0.05 rad a step at 0.1 units a step describes, where nothing blocks
    // it, a circle of radius 0.1 / 0.05 = 2, closed after about 126 steps. The walker therefore
    // keeps moving without leaving the level.
    void FixedTick() override {
        auto* cc = GetComponent<engine::CharacterController>();
        phase += 0.05f;
        cc->Move(Vec3(std::sin(phase), 0.0f, std::cos(phase)) * 0.1f);
        // The drop is a second Move, so each fixed step costs two controller moves, one sideways
        // and one down.
        cc->Move(Vec3(0.0f, -0.4f, 0.0f));
    }
    float phase = 0.0f;
};

void BuildLevel() {
    engine::GameObject* floor = engine::CreateObject("Floor");
    floor->transform().SetPosition(Vec3(0.0f, -0.5f, 0.0f));
    floor->AddComponent<engine::BoxCollider>()->size = Vec3(200.0f, 1.0f, 200.0f);
    for (int i = 0; i < kStatic; ++i) {
        engine::GameObject* prop = engine::CreateObject("Prop");
        // A grid of 20 by 20 props, 5 units apart, from -50 to 45 on both axes. For i = 43 the
        // column is 3 and the row is 2, which gives x = -35 and z = -40. A height of 2 around y =
        // 1 stands each prop on the floor's top at y = 0.
        prop->transform().SetPosition(Vec3(float(i % 20) * 5.0f - 50.0f, 1.0f, float(i / 20) * 5.0f - 50.0f));
        prop->AddComponent<engine::BoxCollider>()->size = Vec3(1.0f, 2.0f, 1.0f);
    }
    for (int i = 0; i < kBodies; ++i) {
        engine::GameObject* rock = engine::CreateObject("Rock");
        // Rocks start 3 units apart from x = -45 to 42, at five heights from 3 to 7, so they do
        // not all reach the floor in the same step. z = 2.5 is midway between the prop rows at 0
        // and 5.
        rock->transform().SetPosition(Vec3(float(i) * 3.0f - 45.0f, 3.0f + float(i % 5), 2.5f));
        rock->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        auto* body = rock->AddComponent<engine::Rigidbody>();
        body->velocity = Vec3(0.0f, 0.0f, 1.0f);
    }
    for (int i = 0; i < kTriggers; ++i) {
        engine::GameObject* zone = engine::CreateObject("Zone");
        // Zones sit 8 units apart from x = -48 to 40. Each is 4 wide, which leaves gaps of 4
        // between neighbours.
        zone->transform().SetPosition(Vec3(float(i) * 8.0f - 48.0f, 1.0f, 0.0f));
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->size = Vec3(4.0f, 2.0f, 4.0f);
        box->isTrigger = true;
    }
    engine::GameObject* player = engine::CreateObject("Player");
    player->transform().SetPosition(Vec3(0.0f, 0.08f, 0.0f));
    player->AddComponent<engine::CharacterController>()->center = Vec3(0.0f, 1.0f, 0.0f);
    player->AddComponent<Walker>();
    engine::Physics::SyncTransforms();
}

void BM_FixedStepBusyLevel(benchmark::State& state) {
    engine::World world;
    BuildLevel();
    // Five untimed steps keep first-step work out of the measurement.
    for (int i = 0; i < 5; ++i) world.Step(engine::Time::fixedDeltaTime);
    for (auto _ : state) world.Step(engine::Time::fixedDeltaTime);  // one fixed step a frame
}
BENCHMARK(BM_FixedStepBusyLevel)->Unit(benchmark::kMicrosecond);

void BM_FrameQueries(benchmark::State& state) {
    engine::World world;
    BuildLevel();
    // The world steps once before the queries and then stays still, so every iteration asks the
    // same question of the same scene.
    world.Step(engine::Time::fixedDeltaTime);
    for (auto _ : state) {
        // What a frame of the player asks: the interaction search and the camera's blocker ray.
        benchmark::DoNotOptimize(engine::Physics::OverlapSphere(Vec3(0.0f, 1.0f, 0.0f), 2.0f));
        // The direction is diagonal and not of unit length; from (0, 8, -8) it falls at 45 degrees
        // towards the origin.
        benchmark::DoNotOptimize(engine::Physics::Raycast(Vec3(0.0f, 8.0f, -8.0f), Vec3(0.0f, -1.0f, 1.0f)));
    }
}
BENCHMARK(BM_FrameQueries)->Unit(benchmark::kMicrosecond);

}  // namespace

// Frame dispatch of 10,000 objects of which 10% tick, against a raw loop making the
// same virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/support/Log.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kTickEvery = 10;

class Spinner : public engine::Component {
public:
    void Tick() override { benchmark::DoNotOptimize(++turns); }
    long turns = 0;
};
class Prop : public engine::Component {};

void BM_WorldFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* go = engine::CreateObject("object");
        go->AddComponent<Prop>();
        if (i % kTickEvery == 0) go->AddComponent<Spinner>();
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kObjects / kTickEvery);
}
BENCHMARK(BM_WorldFrame);

struct RawBase {
    virtual ~RawBase() = default;
    virtual void Tick() = 0;
};
struct RawSpinner : RawBase {
    void Tick() override { benchmark::DoNotOptimize(++turns); }
    long turns = 0;
};

void BM_RawVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<RawBase>> items;
    for (int i = 0; i < kObjects / kTickEvery; ++i) items.push_back(std::make_unique<RawSpinner>());
    for (auto _ : state)
        for (auto& item : items) item->Tick();
    state.SetItemsProcessed(state.iterations() * kObjects / kTickEvery);
}
BENCHMARK(BM_RawVirtualLoop);

}  // namespace

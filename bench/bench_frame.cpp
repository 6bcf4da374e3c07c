// Frame dispatch of 10,000 objects of which 10% tick, against raw loops making the
// same virtual calls: over the very same components (what the dispatch itself costs)
// and over a dense array of fresh objects (what the scattered layout adds).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchRatios.h"
#include "engine/core/Objects.h"

namespace {

constexpr int kObjects = 10000;
constexpr int kTickEvery = 10;

class Spinner : public engine::Component {
public:
    void Tick() override { benchmark::DoNotOptimize(++turns); }
    long turns = 0;
};
class Prop : public engine::Component {};

// The 10,000 objects, one in ten with a ticking component; returns those components.
std::vector<Spinner*> BuildObjects() {
    std::vector<Spinner*> spinners;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* go = engine::CreateObject("object");
        go->AddComponent<Prop>();
        if (i % kTickEvery == 0) spinners.push_back(go->AddComponent<Spinner>());
    }
    return spinners;
}

void BM_WorldFrame(benchmark::State& state) {
    engine::World world;
    BuildObjects();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kObjects / kTickEvery);
}
BENCHMARK(BM_WorldFrame);

void BM_RawLoopSameComponents(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Component*> items;
    for (Spinner* s : BuildObjects()) items.push_back(s);
    for (auto _ : state)
        for (engine::Component* item : items) item->Tick();
    state.SetItemsProcessed(state.iterations() * kObjects / kTickEvery);
}
BENCHMARK(BM_RawLoopSameComponents);

struct RawBase {
    virtual ~RawBase() = default;
    virtual void Tick() = 0;
};
struct RawSpinner : RawBase {
    void Tick() override { benchmark::DoNotOptimize(++turns); }
    long turns = 0;
};

// The objects side by side in one array, called through base pointers: the best a layout can do.
void BM_RawDenseLoop(benchmark::State& state) {
    std::vector<RawSpinner> objects(kObjects / kTickEvery);
    std::vector<RawBase*> items;
    for (RawSpinner& o : objects) items.push_back(&o);
    for (auto _ : state)
        for (RawBase* item : items) item->Tick();
    state.SetItemsProcessed(state.iterations() * kObjects / kTickEvery);
}
BENCHMARK(BM_RawDenseLoop);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"frame dispatch / raw virtual loop over the same components", "BM_WorldFrame",
                                  "BM_RawLoopSameComponents", 1.5},
                                 {"frame dispatch / raw virtual loop over a dense array", "BM_WorldFrame",
                                  "BM_RawDenseLoop", 0.0}});
}

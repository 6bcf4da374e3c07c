// The game as the program plays it: the demo route's simulated play against the CPU time
// it takes, and a start-up from nothing to the main menu.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "content/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/support/Time.h"
#include "game/core/GameManager.h"

namespace {

namespace fs = std::filesystem;

// A fresh save folder, so every run is a first start.
class FreshSaveFolder {
public:
    FreshSaveFolder() {
        path_ = fs::temp_directory_path() / ("duskfall-bench-game-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~FreshSaveFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void BM_DemoRoute(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        FreshSaveFolder folder;
        app::SessionOptions options;
        options.saveDirectory = folder.path();
        options.seed = 1;
        app::Session session(options);
        std::ostringstream out, err;
        std::istringstream route(content::DemoScript());
        if (app::ScriptRunner(session, out, err).Run(route) != 0) state.SkipWithError("the demo route failed");
        gameSeconds += engine::Time::unscaledTime;
        session.Close();
    }
    // Simulated seconds of play per second of CPU: how much faster than real time the game runs.
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DemoRoute)->Unit(benchmark::kMillisecond)->Iterations(3);

bool OnTheMenu(engine::World& world) {
    const engine::Scene* active = world.GetActiveScene();
    return active != nullptr && active->name() == game::GameManager::kInventoryScene;
}

// From nothing (no world, no records) to the main menu as the active scene.
void BM_StartUpToMenu(benchmark::State& state) {
    for (auto _ : state) {
        FreshSaveFolder folder;
        app::SessionOptions options;
        options.saveDirectory = folder.path();
        app::Session session(options);
        int frames = 0;
        while (!OnTheMenu(session.world()) && frames < 600) session.Frames(1), ++frames;
        if (frames >= 600) state.SkipWithError("the menu never came");
        state.PauseTiming();
        session.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToMenu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

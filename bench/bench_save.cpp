// Cost of one save-file flush (tmp file, fsync, backup link, rename, directory fsync)
// against writing the same bytes with one plain write(). Runs in the temp directory
// unless DUSKFALL_BENCH_DIR names another one (a tmpfs makes fsync free).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bench/BenchRatios.h"
#include "engine/save/SaveStore.h"
#include "engine/support/Clock.h"

namespace {

// One task record of the sample save, mixing strings, a flag and integers of two widths. The
// member order matters, because FillRealisticSave fills it by position.
struct TaskState {
    std::string taskId;
    std::string taskName;
    int taskType = 0;
    bool taskCompleted = false;
    std::int32_t taskCompletedAmount = 0;
    std::int64_t currentRewardAmount = 0;
    std::int32_t currentTaskAmountRequirement = 0;
    std::int32_t taskAmountProgress = 0;
};
// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of TaskState. It is what lets a whole vector of tasks be converted.
void to_json(nlohmann::json& j, const TaskState& t) {
    j = {{"taskId", t.taskId},
         {"taskName", t.taskName},
         {"taskType", t.taskType},
         {"taskCompleted", t.taskCompleted},
         {"taskCompletedAmount", t.taskCompletedAmount},
         {"currentRewardAmount", t.currentRewardAmount},
         {"currentTaskAmountRequirement", t.currentTaskAmountRequirement},
         {"taskAmountProgress", t.taskAmountProgress}};
}

// Returns an empty directory of its own for one benchmark: name "flush" in process 812 gives
// "duskfall-bench-flush-812". Whatever is already at that path is deleted first, so two benchmarks
// running at once in a process must not share a name. The caller removes the directory; failures
// here throw.
std::filesystem::path BenchDirectory(const char* name) {
    const char* chosen = std::getenv("DUSKFALL_BENCH_DIR");
    const std::filesystem::path base = chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path();
    auto dir = base / ("duskfall-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Numbers ids from zero: prefix "A_" and count 3 give A_0, A_1 and A_2, and a count of 0 gives an
// empty list.
std::vector<std::string> Ids(const std::string& prefix, int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(prefix + std::to_string(i));
    return ids;
}

// A late-game save: 40 keys, 14 id lists holding 300 ids, three task records.
void FillRealisticSave(engine::SaveStore& store) {
    // The explicit template arguments fix the stored integer width; without them a plain literal
    // such as 5 would be deduced as int.
    store.Save<std::int32_t>("CHECKPOINT", 4);
    store.Save<std::int32_t>("TOTAL_DEATH", 187);
    store.Save<std::int64_t>("MONEY", 1'254'300);
    store.Save<std::int64_t>("GEM", 3'120);
    store.Save<std::int64_t>("LIFE", 5);
    store.Save<std::int64_t>("VIP_XP", 48'000);
    store.Save<std::int64_t>("VIP_LEVEL", 4);
    const std::vector<std::pair<const char*, int>> lists = {
        {"UNLOCKED_LEVEL_ID", 40},     {"AVAIL_UNLOCKED_LEVEL_ID", 10}, {"UNLOCKED_LEVEL_ID_BOSS", 6},
        {"BEATEN_BOSS_ID", 6},         {"BEATEN_LEVEL_ID", 38},         {"UNLOCKED_SKIN_ID", 30},
        {"UNLOCKED_BUNDLE_SKIN_ID", 8}, {"UNLOCKED_CHAR_ID", 6},         {"UNLOCKED_SKILL", 6},
        {"COLLECTED_TREASURE", 60},    {"COLLECTED_CHECKPOINT", 60},    {"UNLOCKED_WALKTHROUGH_CP", 15},
        {"VIP_REWARD_CLAIM", 5},       {"UNLOCKED_WALKTHROUGH_TREASURE_CP", 10},
    };
    // The key doubles as the id prefix, so the length of a key also adds to the length of each id
    // in its list and thus to the size of the document.
    for (const auto& [key, count] : lists) store.Save(key, Ids(std::string(key) + "_", count));
    std::map<std::string, std::int32_t> ads;
    // The remainder cycles the values through 0, 1 and 2. The map orders its keys as text, so
    // cp_10 comes before cp_2.
    for (int i = 0; i < 12; ++i) ads["cp_" + std::to_string(i)] = i % 3;
    store.Save("WALKTHROUGH_PROGRESS_ADS", ads);
    store.Save("TASK_PROGRESS", std::vector<TaskState>{{"task_01", "Kill 10", 1, false, 3, 150, 10, 4},
                                                       {"task_02", "Collect 5", 2, true, 1, 300, 5, 5},
                                                       {"task_03", "Die 3 times", 4, false, 0, 90, 3, 1}});
    // Each name gives one key and one value, for example CUR_TOV_SKIN with skin_TOV_03.
    for (const char* who : {"BORVIK", "TOV", "SELTO", "LUMEA", "DOREK", "JEV"})
        store.Save(std::string("CUR_") + who + "_SKIN", std::string("skin_") + who + "_03");
    // A fixed time rather than the current one keeps the sample document the same from run to run.
    store.Save("EXIT_TIME", engine::MakeDateTime(2026, 12, 30, 4, 36, 21));
    store.Save<std::int64_t>("CLOCK_TIMER", 412);
    store.Save("SFX_VOLUME", 0.8f);
    store.Save("MUSIC_VOLUME", 0.6f);
    store.Save<std::int32_t>("LANGUAGE_SETTING", 1);
    store.Save<std::int32_t>("GRAPHIC_SETTING", 2);
    store.Save<std::int32_t>("MOBILE_CONTROL_INPUT_SETTING", 0);
    store.Save<std::int32_t>("AD_CHAIN_INDEX", 3);
    store.Save("LAST_LEVEL_ID", std::string("lv_cave_03"));
    store.Save("BEST_TIME", 312.75);
    store.Save("TUTORIAL_SEEN", true);
}

// Times one changed value plus one flush per iteration. Opening and filling the store happen
// before the loop, so they are not counted.
void BM_SaveFlush(benchmark::State& state) {
    const auto dir = BenchDirectory("flush");
    engine::SaveStore store(dir);
    store.Open();
    FillRealisticSave(store);
    std::int64_t money = 0;
    for (auto _ : state) {
        // Counting up gives MONEY a value different from the one before in each iteration, so no
        // flush is asked to write an unchanged document.
        store.Save<std::int64_t>("MONEY", ++money);  // one change per frame, as in play
        if (!store.Flush()) state.SkipWithError("flush failed");
    }
    state.counters["keys"] = static_cast<double>(store.Document().size());
    // The size is taken once after the loop, so this extra dump is not timed. It uses the last
    // MONEY value for all iterations, which can differ from earlier ones by a few digits.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(store.Document().dump(2).size()));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFlush);

// Shared body of the two baselines. The flag adds an fsync per iteration and also picks the
// directory name, so the two variants never write to the same file.
void PlainWrite(benchmark::State& state, bool sync) {
    const auto dir = BenchDirectory(sync ? "plain-fsync" : "plain");
    // This store is only filled and dumped, never opened or flushed; it supplies the same sample
    // content that BM_SaveFlush starts from.
    engine::SaveStore store("");
    FillRealisticSave(store);
    // Serialised once, before the loop, so the timing covers the system calls alone, whereas
    // BM_SaveFlush also times its Save call.
    const std::string bytes = store.Document().dump(2);
    const std::string path = (dir / "save.json").string();
    for (auto _ : state) {
        // O_TRUNC empties the file each time, so every iteration writes the full content from the
        // start instead of appending.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The order of the tests matters: a failed open skips the write, and fsync runs only after
        // a complete write. A short write counts as a failure, as there is no loop to write the
        // rest.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            (sync && ::fsync(fd) != 0))
            state.SkipWithError("write failed");
        // Closing is part of the timed work and also happens after a failed write, so descriptors
        // do not pile up over many iterations.
        if (fd >= 0) ::close(fd);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    std::filesystem::remove_all(dir);
}

// The floor: the same bytes, no temporary file, no fsync, no rename.
void BM_PlainWrite(benchmark::State& state) { PlainWrite(state, false); }
BENCHMARK(BM_PlainWrite);

// What the durability costs beyond the fsync itself.
void BM_PlainWriteFsync(benchmark::State& state) { PlainWrite(state, true); }
BENCHMARK(BM_PlainWriteFsync);

}  // namespace

int main(int argc, char** argv) {
    // Both pairs put BM_SaveFlush first and a baseline second. The strings must match the
    // registered function names.
    return bench::RunWithRatios(argc, argv,
                                {{"save flush / plain write with fsync of the same bytes", "BM_SaveFlush",
                                  "BM_PlainWriteFsync", 0.0},
                                 {"save flush / plain write of the same bytes", "BM_SaveFlush", "BM_PlainWrite", 0.0}});
}

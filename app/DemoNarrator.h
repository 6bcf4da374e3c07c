#pragma once
// The demo's running commentary: after every frame it compares what a player would notice
// (the scene, cutscenes, the purses, deaths, checkpoints, bosses, purchases, the skill) with the frame
// before and prints one "event: ..." line per change; at the end, a short summary.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

class DemoNarrator {
public:
    // The progress lists told of, and the characters whose worn skin is.
    static constexpr std::size_t kListCount = 9;
    static constexpr std::size_t kSkinCount = 6;

    DemoNarrator(const engine::World& world, std::ostream& out) : world_(world), out_(out) {}

    // Called after each frame of `frameTime` game seconds.
    void AfterFrame(float frameTime);
    // Compares without time passing: after a command that acted between frames (a press).
    void Notice();
    // Game time played, deaths, gems earned and the bosses beaten during the run.
    void PrintSummary() const;

private:
    using Ids = std::vector<std::string>;

    struct Seen {
        std::string scene;
        std::string character;
        std::int64_t gem = 0;
        std::int64_t money = 0;
        std::int32_t deaths = 0;
        std::array<Ids, kListCount> lists;
        std::array<std::string, kSkinCount> skins;
        bool skillCooling = false;
        Ids cutscenes;
    };

    // Takes a look without a word: what the start-up loaded is no event.
    void Baseline();
    void ComparePurses();
    void CompareLists();
    void CompareSkins();
    void CompareSkill();
    // Cutscenes come as scenes loaded over the current one.
    void CompareCutscenes();

    const engine::World& world_;
    std::ostream& out_;
    bool started_ = false;
    Seen seen_;
    bool paidThisLook_ = false;
    double gameSeconds_ = 0.0;
    std::int64_t gemsEarned_ = 0;
    std::int32_t deaths_ = 0;
    Ids bossesBeaten_;
};

}  // namespace app

// The long-play check (`make soak`, not part of `make test`): the demo route again and again
// from a first start, in one process, until the game time asked for has been played, with the
// resident memory printed after every round. It fails when the memory keeps growing after the
// first round; the sanitizers' leak check runs when it exits.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "content/Content.h"
#include "engine/support/Time.h"
#include "support/TempDir.h"

namespace {

// Resident set size in MiB, from /proc.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Game seconds one demo round played, or a negative number when the route failed.
double PlayOneRound(int round) {
    const testing_support::TempDir save("soak");
    double played = -1.0;
    {
        app::SessionOptions options;
        options.saveDirectory = save.path();
        options.seed = static_cast<std::uint64_t>(round);
        app::Session session(options);
        std::ostringstream out, err;
        std::istringstream route(content::DemoScript());
        if (app::ScriptRunner(session, out, err).Run(route) == 0)
            played = engine::Time::unscaledTime;
        else
            std::fprintf(stderr, "soak: round %d failed:\n%s", round, err.str().c_str());
        session.Close();
    }
    return played;
}

}  // namespace

int main(int argc, char** argv) {
    // Game seconds to play; an hour unless the first argument says otherwise.
    const double target = argc > 1 ? std::atof(argv[1]) : 3600.0;
    if (!(target > 0.0)) {
        std::fprintf(stderr, "usage: duskfall_soak [GAME_SECONDS]\n");
        return 2;
    }
    double total = 0.0, settled = 0.0, peak = 0.0;
    for (int round = 1; total < target; ++round) {
        const double played = PlayOneRound(round);
        if (played <= 0.0) return 1;
        total += played;
        const double rss = ResidentMiB();
        if (round == 1) settled = rss;  // after the first round every cache is warm
        peak = std::max(peak, rss);
        std::printf("soak: round %d, %.0f s of game time in all, %.1f MiB resident\n", round, total, rss);
        std::fflush(stdout);
    }
    // Allocator noise is a few MiB; a leak of a round's worth grows without bound.
    const double allowed = settled * 1.10 + 8.0;
    std::printf("soak: %.0f s played; memory %.1f MiB after the first round, %.1f MiB at most (allowed %.1f)\n", total,
                settled, peak, allowed);
    return peak <= allowed ? 0 : 1;
}

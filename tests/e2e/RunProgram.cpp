#include "RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/TempDir.h"

extern char** environ;

namespace e2e {
namespace {
constexpr std::chrono::seconds kRunTimeout{60};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

ProgramResult RunDuskfall(const std::vector<std::string>& args, const std::string& input) {
    const testing_support::TempDir io("e2e-io");
    const std::string in = io / "in", out = io / "out", err = io / "err";
    std::ofstream(in) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argv{DUSKFALL_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    ProgramResult result;
    pid_t pid = 0;
    bool timedOut = false;
    if (posix_spawn(&pid, DUSKFALL_BIN, &actions, nullptr, raw.data(), environ) == 0) {
        // A run that hangs fails its test instead of stopping the whole suite.
        const auto deadline = std::chrono::steady_clock::now() + kRunTimeout;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                timedOut = true;
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        result.status = !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    if (timedOut) result.err += "(killed: still running after " + std::to_string(kRunTimeout.count()) + " s)\n";
    return result;
}

}  // namespace e2e

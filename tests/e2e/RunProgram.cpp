/*
 * Starts the program as a child process in two ways, both sending its output and errors to files
 * that are read back after it ends. RunDuskfall gives it a complete script as a file and polls
 * until it exits or the deadline passes. RunningDuskfall holds the write end of a pipe, so Send
 * can feed it until Finish closes the pipe and collects the result. Files, unlike pipes, cannot
 * fill up and stall a child nobody is reading from.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <signal.h>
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

// Handed to posix_spawn so the child sees variables that a test has set with setenv.
extern char** environ;

namespace e2e {
namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Argv(const std::vector<std::string>& args) {
    std::vector<std::string> argv{DUSKFALL_BIN};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// The pointers refer into argv's own strings, so argv must stay alive and unchanged until the
// spawn. The closing null marks the end of the list.
std::vector<char*> Raw(std::vector<std::string>& argv) {
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    return raw;
}

}  // namespace

ProgramResult RunDuskfall(const std::vector<std::string>& args, const std::string& input,
                          std::chrono::seconds timeout) {
    const testing_support::TempDir io("e2e-io");
    const std::string in = io / "in", out = io / "out", err = io / "err";
    // The stream closes here, so the script is on disk before the child opens it, and its end is
    // the child's end of input.
    std::ofstream(in) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argv = Argv(args);
    std::vector<char*> raw = Raw(argv);

    ProgramResult result;
    pid_t pid = 0;
    bool timedOut = false;
    // posix_spawn returns an error number on failure, and status then keeps its initial -1.
    if (posix_spawn(&pid, DUSKFALL_BIN, &actions, nullptr, raw.data(), environ) == 0) {
        // A run that hangs fails its test instead of stopping the whole suite.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                timedOut = true;
                kill(pid, SIGKILL);
                // SIGKILL only ends the child; this wait reaps it.
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Exit codes run from 0 to 255, so -1 cannot be mistaken for one. It also covers death by
        // a signal.
        result.status = !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    if (timedOut) result.err += "(killed: still running after " + std::to_string(timeout.count()) + " s)\n";
    return result;
}

RunningDuskfall::RunningDuskfall(const std::vector<std::string>& args) {
    // A program that ended early must fail the test, not kill it on the next write.
    signal(SIGPIPE, SIG_IGN);
    // With the process id this keeps directories apart, as in duskfall-e2e-run-4321-2 for the
    // second object of process 4321.
    static int counter = 0;
    io_ = (std::filesystem::temp_directory_path() /
           ("duskfall-e2e-run-" + std::to_string(getpid()) + "-" + std::to_string(++counter)))
              .string();
    std::filesystem::create_directories(io_);
    int pipeEnds[2];
    // pid_ and input_ are still -1 here, so started() is false and Send does nothing.
    if (pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
    // If the child kept its own copy of the write end, it would not see end of input when Finish
    // closes ours.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, 1, (io_ + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (io_ + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv = Argv(args);
    std::vector<char*> raw = Raw(argv);
    pid_t pid = 0;
    if (posix_spawn(&pid, DUSKFALL_BIN, &actions, nullptr, raw.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // With no reader left in this process, a write after the child has gone fails instead of
    // filling the pipe.
    close(pipeEnds[0]);
    input_ = pipeEnds[1];
}

RunningDuskfall::~RunningDuskfall() {
    if (Alive()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0) close(input_);
    // The error_code form does not throw, which matters in a destructor.
    std::error_code ec;
    std::filesystem::remove_all(io_, ec);
}

void RunningDuskfall::Send(const std::string& lines) {
    std::size_t sent = 0;
    while (input_ >= 0 && sent < lines.size()) {
        // A pipe may take only part of the data: if 10 of 25 bytes go, the next write sends the 15
        // from offset 10.
        const ssize_t n = write(input_, lines.data() + sent, lines.size() - sent);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
}

bool RunningDuskfall::Alive() {
    if (pid_ <= 0 || status_ >= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    // A child can be reaped only once, so its status is kept. Death by a signal becomes 255,
    // because a negative value here means not yet ended.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
    return false;
}

ProgramResult RunningDuskfall::Finish() {
    // Closing comes before waiting, since a child still reading its input would otherwise not
    // exit.
    if (input_ >= 0) close(input_);
    // Keeps the destructor from closing a descriptor number that may since have been reused.
    input_ = -1;
    if (Alive()) {
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
    }
    return {status_, ReadAll(io_ + "/out"), ReadAll(io_ + "/err")};
}

}  // namespace e2e

#pragma once
// Runs the built `duskfall` with arguments and a script on standard input. A run still going
// after its time limit (a minute unless told) is killed and reads as status -1.
#include <chrono>
#include <string>
#include <vector>

namespace e2e {

inline constexpr std::chrono::seconds kRunTimeout{60};

struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramResult RunDuskfall(const std::vector<std::string>& args, const std::string& input = {},
                          std::chrono::seconds timeout = kRunTimeout);

// A `duskfall` that keeps running while the test feeds it lines, so the test can look at its
// files between commands. It waits for more input until Finish (or is killed with the object).
class RunningDuskfall {
public:
    explicit RunningDuskfall(const std::vector<std::string>& args);
    ~RunningDuskfall();
    RunningDuskfall(const RunningDuskfall&) = delete;
    RunningDuskfall& operator=(const RunningDuskfall&) = delete;

    bool started() const { return pid_ > 0; }
    void Send(const std::string& lines);
    // Still running (it has not exited).
    bool Alive();
    // Ends its input, waits for it to exit and gives what it printed.
    ProgramResult Finish();

private:
    std::string io_;
    int pid_ = -1;
    int input_ = -1;
    int status_ = -1;
};

}  // namespace e2e

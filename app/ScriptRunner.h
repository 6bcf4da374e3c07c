#pragma once
// Runs the commands of `duskfall play`, one a line, against a session.
#include <functional>
#include <iosfwd>
#include <string>

#include "app/Session.h"

namespace app {

class ScriptRunner {
public:
    ScriptRunner(Session& session, std::ostream& out, std::ostream& err, bool echo = false)
        : session_(session), out_(out), err_(err), echo_(echo) {}

    // Returns the exit status: 0 when every line ran, 1 at the first failing line.
    int Run(std::istream& script);
    // Called after every line that ran.
    void OnEachLine(std::function<void()> observer) { lineObserver_ = std::move(observer); }

private:
    // Empty when the command succeeded, else what went wrong.
    std::string Execute(const std::string& line);

    Session& session_;
    std::ostream& out_;
    std::ostream& err_;
    bool echo_;
    bool quit_ = false;
    std::function<void()> lineObserver_;
};

}  // namespace app

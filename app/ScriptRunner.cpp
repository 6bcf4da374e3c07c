/*
 * Reads a script line by line, cuts comments and blanks, and runs what is left until a quit, a
 * failure or the end of input. Each way out also quits the session.
 */
#include "app/ScriptRunner.h"

#include <istream>
#include <ostream>

#include "app/ScriptCommand.h"
#include "app/ScriptWords.h"

namespace app {

int ScriptRunner::Run(std::istream& script) {
    int lineNo = 0;
    for (std::string raw; !quit_ && std::getline(script, raw);) {
        // Counted before blank lines are skipped, so an error gives the line's place in the
        // script.
        ++lineNo;
        const auto hash = raw.find('#');
        const std::string line = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;
        if (echo_) out_ << "> " << line << '\n';
        const std::string error = Execute(line);
        if (!error.empty()) {
            err_ << "error: line " << lineNo << ": " << error << '\n';
            out_.flush();
            session_.Quit();
            return 1;
        }
        if (lineObserver_) lineObserver_();
    }
    session_.Quit();
    return 0;
}

std::string ScriptRunner::Execute(const std::string& line) {
    // The context refers to quit_ itself, so a handler that sets it ends the loop in Run.
    CommandContext context{session_, out_, quit_};
    return RunCommandLine(line, context);
}

}  // namespace app

#pragma once
// Runs the built `duskfall` with arguments and a script on standard input. A run still going
// after a minute is killed and reads as status -1.
#include <string>
#include <vector>

namespace e2e {

struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramResult RunDuskfall(const std::vector<std::string>& args, const std::string& input = {});

}  // namespace e2e

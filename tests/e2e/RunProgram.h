#pragma once
// Runs the built `duskfall` with arguments and a script on standard input.
#include <string>
#include <vector>

namespace e2e {

struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramResult RunDuskfall(const std::vector<std::string>& args, const std::string& input = {});

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace e2e

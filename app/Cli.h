#pragma once
// The `duskfall` command line.
#include <iosfwd>

namespace app {

// Runs the program as `duskfall` would with these arguments; returns the exit status.
int RunCli(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app

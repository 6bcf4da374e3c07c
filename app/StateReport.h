#pragma once
// The `state` line of `duskfall play`: the progress in memory as one line of JSON.
#include <string>

namespace app {

std::string ProgressStateJson();

}  // namespace app

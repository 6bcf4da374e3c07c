#pragma once
// A run replays from its seed only if nothing reads a clock or draws a random number
// outside the platform's own sources (engine/support/Clock.cpp and Random.cpp).
#include <filesystem>
#include <vector>

#include "layers/LayerRules.h"

namespace layers {

// Every use under engine/, game/, content/ and app/ of a clock or random source other than
// the platform's.
std::vector<Violation> FindUnseededSources(const std::filesystem::path& root);

}  // namespace layers

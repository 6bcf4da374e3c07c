#pragma once
// The include rules of the source tree: engine knows nothing above it; each game subsystem
// uses only those before it; content and app sit on top; engine folders depend one way; only
// engine/physics sources include Bullet.
#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Violation {
    std::string file;  // relative to the tree's root
    int line = 0;      // 0 for a loop between folders
    std::string what;
};

// Reads every #include of engine/, game/, content/ and app/ under `root`.
std::vector<Violation> CheckTree(const std::filesystem::path& root);

std::string Describe(const Violation& v);

}  // namespace layers

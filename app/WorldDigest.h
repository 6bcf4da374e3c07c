#pragma once
// One digest of everything a run has made: the loaded scenes, every active object's
// path, pose and component switches, the time scale and the saved progress. Two runs
// with the same seed and script give the same digest on the same build.
#include <cstdint>
#include <string>

namespace engine {
class World;
class SaveStore;
}  // namespace engine

namespace app {

// The canonical text the digest is taken of (one line per item), for a reader who wants
// to see where two runs part.
std::string WorldDigestText(engine::World& world, const engine::SaveStore& save);
std::uint64_t WorldDigest(engine::World& world, const engine::SaveStore& save);
// "hash: " and 16 hex digits.
std::string WorldDigestLine(engine::World& world, const engine::SaveStore& save);

}  // namespace app

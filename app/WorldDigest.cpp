/*
 * Writes the state of a world and its save as text and hashes that text. WorldDigestText goes
 * through the loaded scenes, the persistent scene, the time scale and the saved progress in a
 * fixed order; WorldDigest hashes the result and WorldDigestLine formats the hash. A change to the
 * order, spacing or rounding of the text changes the digests, so they can no longer be compared
 * with earlier ones.
 */
#include "app/WorldDigest.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/save/SaveStore.h"
#include "engine/support/Time.h"

namespace app {
namespace {

// The only wall-clock value in the save: left out, so a replay matches at any hour.
constexpr std::string_view kExitTimeKey = "EXIT_TIME";

// Rounded to 1e-4 as a whole number, so the text never depends on how a float prints
// and a negative zero reads as zero.
long long Rounded(double value) {
    // llround has no defined result for infinities and NaN, so they count as 0. Otherwise 1.5
    // becomes 15000 and -0.00001 becomes 0.
    if (!std::isfinite(value)) return 0;
    const long long r = std::llround(value * 1e4);
    return r == 0 ? 0 : r;
}

void AppendNumbers(std::string& out, std::initializer_list<double> values) {
    for (double v : values) {
        out += ' ';
        out += std::to_string(Rounded(v));
    }
}

// One line per active object, parents first: path, position, rotation as w x y z, then a digit per
// component. "[101]" means that the second of three is disabled. An inactive object leaves out its
// whole branch.
void AppendTree(std::string& out, engine::GameObject& go) {
    if (!go.activeInHierarchy()) return;
    const engine::Vec3 p = go.transform().position();
    const engine::Quat q = go.transform().rotation();
    out += go.Path();
    AppendNumbers(out, {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    out += " [";
    for (const auto& c : go.components()) out += c->enabled() ? '1' : '0';
    out += "]\n";
    for (engine::Transform* child : go.transform().children()) AppendTree(out, child->gameObject());
}

void AppendScene(std::string& out, engine::Scene& scene, bool active) {
    out += "scene " + scene.name() + (active ? " (active)\n" : "\n");
    for (engine::GameObject* root : scene.GetRootGameObjects()) AppendTree(out, *root);
}

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    // Bytes are read as unsigned, so those above 127 do not sign-extend into the high bits. The
    // multiplication wraps modulo 2^64 by the rules of unsigned arithmetic.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

std::string WorldDigestText(engine::World& world, const engine::SaveStore& save) {
    std::string out;
    for (engine::Scene* s : world.LoadedScenes()) AppendScene(out, *s, s == world.GetActiveScene());
    AppendScene(out, world.persistentScene(), false);
    out += "timeScale";
    AppendNumbers(out, {engine::Time::timeScale});
    out += '\n';
    // A copy, so erasing the key leaves the store's own document alone. Plain json keeps object
    // keys sorted, so the order of writing does not show.
    nlohmann::json progress = save.Document();
    // Erasing by key throws on anything but an object, hence the check.
    if (progress.is_object()) progress.erase(std::string(kExitTimeKey));
    out += "save " + progress.dump() + '\n';
    return out;
}

std::uint64_t WorldDigest(engine::World& world, const engine::SaveStore& save) {
    return Fnv1a(WorldDigestText(world, save));
}

std::string WorldDigestLine(engine::World& world, const engine::SaveStore& save) {
    // The text takes 6 + 16 characters and a terminator, 23 bytes in all.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "hash: %016llx", static_cast<unsigned long long>(WorldDigest(world, save)));
    return buffer;
}

}  // namespace app

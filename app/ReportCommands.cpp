/*
 * Prints reports on the run's output without changing the world. Each handler checks its arguments
 * first, gets the text from a shared report function or an object lookup, and writes one report.
 * Problems come back as the returned text, so nothing is printed on the output for them.
 */
#include <cstdio>
#include <ostream>

#include "app/CommandHandlers.h"
#include "app/PlayerReport.h"
#include "app/SceneQueries.h"
#include "app/StateReport.h"
#include "app/WorldDigest.h"

namespace app::commands {
namespace {

std::string Fixed2(double value) {
    char buffer[64];
    // Rounded before formatting because "%.2f" alone would print -0.004 as "-0.00".
    std::snprintf(buffer, sizeof buffer, "%.2f", RoundForReport(value));
    return buffer;
}

}  // namespace

std::string State(const CommandLine& line, CommandContext& ctx) {
    if (line.words.size() != 1) return "state takes no arguments";
    ctx.out << ProgressStateJson() << '\n';
    return {};
}

std::string Where(const CommandLine& line, CommandContext& ctx) {
    // Uses the rest of the line, not the second word, so object names with blanks can be found.
    const std::string& name = line.rest;
    if (name.empty()) return "where takes the name of an object";
    const engine::GameObject* go = FindActiveObject(name);
    if (go == nullptr) return "no active object named \"" + name + "\"";
    const engine::Vec3 p = go->transform().position();
    const double yaw = go->transform().eulerAngles().y;
    ctx.out << name << ": " << Fixed2(p.x) << ' ' << Fixed2(p.y) << ' ' << Fixed2(p.z) << ' ' << Fixed2(yaw) << '\n';
    return {};
}

std::string Player(const CommandLine& line, CommandContext& ctx) {
    if (line.words.size() != 1) return "player takes no arguments";
    const std::optional<std::string> json = PlayerStateJson();
    if (!json) return "there is no player in the loaded scenes";
    ctx.out << *json << '\n';
    return {};
}

std::string Hash(const CommandLine& line, CommandContext& ctx) {
    if (line.words.size() != 1) return "hash takes no arguments";
    // The same line that `demo --hash` prints, so the two can be compared directly.
    ctx.out << WorldDigestLine(ctx.session.world(), ctx.session.save()) << '\n';
    return {};
}

}  // namespace app::commands

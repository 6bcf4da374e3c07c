/*
 * Lets a script work the controls by writing to the world's input: keys go into the held keys,
 * sticks into the named widgets. What is written stays until another command or other code changes
 * it, and only Tap steps frames by itself. Each handler checks its line before it touches the
 * input, so a wrong line changes nothing.
 */
#include <cmath>
#include <optional>

#include "app/CommandHandlers.h"
#include "app/ScriptWords.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace app::commands {
namespace {

constexpr const char* kAimWidget = "aim";  // the skill's aiming stick

// The key named by the line's first argument; empty, with why, when the line does not name one.
std::optional<engine::KeyCode> KeyArgument(const CommandLine& line, std::size_t words, const char* usage,
                                           std::string& error) {
    // Checked first because the key is read from the second word, which a shorter line would not
    // have.
    if (line.words.size() != words) {
        error = usage;
        return std::nullopt;
    }
    const auto key = engine::KeyFromName(line.words[1]);
    if (!key) error = "unknown key \"" + line.words[1] + "\"";
    return key;
}

}  // namespace

std::string Key(const CommandLine& line, CommandContext& ctx) {
    std::string error;
    const auto key = KeyArgument(line, 3, "key takes a key and down or up", error);
    if (!key) return error;
    const std::vector<std::string>& w = line.words;
    engine::World& world = ctx.session.world();
    // The key stays down over later lines until `up`, so waits in between play with it held.
    if (w[2] == "down") {
        world.input.held.insert(*key);
    } else if (w[2] == "up") {
        world.input.held.erase(*key);
    } else {
        return "key takes down or up, not \"" + w[2] + "\"";
    }
    return {};
}

std::string Tap(const CommandLine& line, CommandContext& ctx) {
    std::string error;
    const auto key = KeyArgument(line, 2, "tap takes a key", error);
    if (!key) return error;
    engine::World& world = ctx.session.world();
    world.input.held.insert(*key);
    // One frame runs with the key down and one with it up. Without the second, two taps in a row
    // would look like one long press. A key already held by `key` is up afterwards too.
    ctx.session.Frames(1);
    world.input.held.erase(*key);
    ctx.session.Frames(1);
    return {};
}

std::string Stick(const CommandLine& line, CommandContext& ctx) {
    const std::vector<std::string>& w = line.words;
    double x = 0, y = 0;
    // Each axis is limited by itself, so `1 1` is accepted although its length is about 1.41.
    if (w.size() != 3 || !ParseNumber(w[1], x) || !ParseNumber(w[2], y) || std::abs(x) > 1 || std::abs(y) > 1)
        return "stick takes two numbers from -1 to 1";
    ctx.session.world().input.widgets["move"] = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return {};
}

std::string Aim(const CommandLine& line, CommandContext& ctx) {
    const std::vector<std::string>& w = line.words;
    auto& widgets = ctx.session.world().input.widgets;
    if (w.size() == 2 && w[1] == "off") {
        // Letting go means removing the entry. `aim 0 0` is different: it keeps the stick held, at
        // its centre.
        widgets.erase(kAimWidget);  // the release throws a hook skill
        return {};
    }
    double x = 0, y = 0;
    if (w.size() != 3 || !ParseNumber(w[1], x) || !ParseNumber(w[2], y) || std::abs(x) > 1 || std::abs(y) > 1)
        return "aim takes two numbers from -1 to 1, or off";
    widgets[kAimWidget] = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return {};
}

}  // namespace app::commands

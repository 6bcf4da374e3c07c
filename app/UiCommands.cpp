/*
 * Script commands that work the user interface. Each takes a control's name from the line, finds
 * the first active, enabled component of its type with FindActive, and acts on it at once without
 * running a frame. A name that finds nothing is an error, which stops the script.
 */
#include <ostream>

#include "app/CommandHandlers.h"
#include "app/SceneQueries.h"
#include "app/ScriptWords.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app::commands {

std::string Press(const CommandLine& line, CommandContext&) {
    const std::string& name = line.rest;
    if (name.empty()) return "press takes the name of a button";
    // A button that cannot be pressed is passed over, so a later one of the same name can still be
    // found.
    engine::Button* b = FindActive<engine::Button>(name, [](engine::Button& x) { return x.CanBePressed(); });
    if (b == nullptr) return "no active, interactable button named \"" + name + "\"";
    b->Click();
    return {};
}

std::string Hold(const CommandLine& line, CommandContext&) {
    const std::vector<std::string>& w = line.words;
    // Exactly three words, so a name with blanks in it cannot be used here. Down and up are
    // separate commands, which lets frames run between them.
    if (w.size() != 3 || (w[2] != "down" && w[2] != "up")) return "hold takes the name of a control and down or up";
    const std::string& name = w[1];
    engine::PointerEvents* p = FindActive<engine::PointerEvents>(name, [](engine::PointerEvents&) { return true; });
    if (p == nullptr) return "no active, interactable control named \"" + name + "\"";
    if (w[2] == "down")
        p->RaisePointerDown();
    else
        p->RaisePointerUp();
    return {};
}

std::string Slider(const CommandLine& line, CommandContext& ctx) {
    const std::string& rest = line.rest;
    double v = 0;
    // The last blank parts name from value, so names may hold blanks: "Music Volume 0.5" gives
    // "Music Volume" and 0.5. With no blank the name stays empty and the usage message is returned
    // before the number is parsed.
    const auto last = rest.find_last_of(kBlank);
    const std::string name = last == std::string::npos ? std::string{} : Trim(rest.substr(0, last));
    if (name.empty() || !ParseNumber(rest.substr(last + 1), v)) return "slider takes the name of a slider and a value";
    engine::Slider* s = FindActive<engine::Slider>(name, [](engine::Slider&) { return true; });
    if (s == nullptr) return "no active slider named \"" + name + "\"";
    s->SetValue(static_cast<float>(v));
    // Prints the value read back from the slider, not the number in the line.
    ctx.out << name << ": " << s->value() << '\n';
    return {};
}

std::string Text(const CommandLine& line, CommandContext& ctx) {
    const std::string& name = line.rest;
    if (name.empty()) return "text takes the name of a text element";
    engine::Text* t = FindActive<engine::Text>(name, [](engine::Text&) { return true; });
    if (t == nullptr) return "no active text named \"" + name + "\"";
    ctx.out << t->text << '\n';
    return {};
}

}  // namespace app::commands

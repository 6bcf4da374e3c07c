#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <vector>

#include "app/StateReport.h"
#include "engine/ads/LocalAdService.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

// What separates words and is trimmed from lines: one set for both, so a line that trims
// to something always has a first word.
constexpr const char* kBlank = " \t\r\n\f\v";

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(kBlank);
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(kBlank);
    return s.substr(b, e - b + 1);
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    for (auto b = s.find_first_not_of(kBlank); b != std::string::npos; b = s.find_first_not_of(kBlank, b)) {
        const auto e = s.find_first_of(kBlank, b);
        out.push_back(s.substr(b, e == std::string::npos ? std::string::npos : e - b));
        b = e;
    }
    return out;
}

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && p == end && std::isfinite(out);
}

template <typename T>
T* FindActive(const std::string& name, const std::function<bool(T&)>& accept) {
    T* found = nullptr;
    engine::World::Current().ForEachObject(false, [&](engine::GameObject& go) {
        if (go.name != name) return true;
        for (T* c : go.GetComponents<T>())
            if (c->isActiveAndEnabled() && accept(*c)) {
                found = c;
                return false;
            }
        return true;
    });
    return found;
}

void PrintTree(std::ostream& out, engine::GameObject& go) {
    if (!go.activeInHierarchy()) return;
    out << go.Path() << '\n';
    for (engine::Transform* child : go.transform().children()) PrintTree(out, child->gameObject());
}

}  // namespace

int ScriptRunner::Run(std::istream& script) {
    int lineNo = 0;
    for (std::string raw; !quit_ && std::getline(script, raw);) {
        ++lineNo;
        const auto hash = raw.find('#');
        const std::string line = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;
        if (echo_) out_ << "> " << line << '\n';
        const std::string error = Execute(line);
        if (!error.empty()) {
            err_ << "error: line " << lineNo << ": " << error << '\n';
            out_.flush();
            session_.Quit();
            return 1;
        }
    }
    session_.Quit();
    return 0;
}

std::string ScriptRunner::Execute(const std::string& line) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) return {};
    const std::string& cmd = w[0];
    const auto space = line.find_first_of(kBlank);
    const std::string rest = space == std::string::npos ? std::string{} : Trim(line.substr(space));
    engine::World& world = session_.world();

    if (cmd == "wait" || cmd == "frames") {
        double n = 0;
        if (w.size() != 2 || !ParseNumber(w[1], n) || n < 0 || n > 1e6)
            return cmd == "wait" ? "wait takes a number of seconds" : "frames takes a number of frames";
        const int frames = cmd == "wait" ? static_cast<int>(std::lround(n / session_.frameTime()))
                                         : static_cast<int>(n);
        if (cmd == "frames" && n != std::floor(n)) return "frames takes a whole number";
        session_.Frames(frames);
        return {};
    }
    if (cmd == "press") {
        if (rest.empty()) return "press takes the name of a button";
        engine::Button* b = FindActive<engine::Button>(rest, [](engine::Button& x) { return x.CanBePressed(); });
        if (b == nullptr) return "no active, interactable button named \"" + rest + "\"";
        b->Click();
        return {};
    }
    if (cmd == "slider") {
        double v = 0;
        const auto last = rest.find_last_of(kBlank);
        const std::string name = last == std::string::npos ? std::string{} : Trim(rest.substr(0, last));
        if (name.empty() || !ParseNumber(rest.substr(last + 1), v)) return "slider takes the name of a slider and a value";
        engine::Slider* s = FindActive<engine::Slider>(name, [](engine::Slider&) { return true; });
        if (s == nullptr) return "no active slider named \"" + name + "\"";
        s->SetValue(static_cast<float>(v));
        out_ << name << ": " << s->value() << '\n';
        return {};
    }
    if (cmd == "text") {
        if (rest.empty()) return "text takes the name of a text element";
        engine::Text* t = FindActive<engine::Text>(rest, [](engine::Text&) { return true; });
        if (t == nullptr) return "no active text named \"" + rest + "\"";
        out_ << t->text << '\n';
        return {};
    }
    if (cmd == "scenes") {
        if (w.size() != 1) return "scenes takes no arguments";
        std::string listed;
        for (engine::Scene* s : world.LoadedScenes()) {
            if (!listed.empty()) listed += ", ";
            listed += s->name() + (s == world.GetActiveScene() ? " (active)" : "");
        }
        out_ << "scenes: " << listed << '\n';
        return {};
    }
    if (cmd == "objects") {
        engine::Scene* scene = rest.empty() ? world.GetActiveScene() : world.GetSceneByName(rest);
        if (rest == engine::World::kPersistentSceneName) scene = &world.persistentScene();
        if (scene == nullptr) return rest.empty() ? "no active scene" : "no loaded scene named \"" + rest + "\"";
        for (engine::GameObject* root : scene->GetRootGameObjects()) PrintTree(out_, *root);
        return {};
    }
    if (cmd == "key" || cmd == "tap") {
        const bool tap = cmd == "tap";
        if (w.size() != (tap ? 2u : 3u)) return tap ? "tap takes a key" : "key takes a key and down or up";
        const auto key = engine::KeyFromName(w[1]);
        if (!key) return "unknown key \"" + w[1] + "\"";
        if (tap) {
            world.input.held.insert(*key);
            session_.Frames(1);
            world.input.held.erase(*key);
            session_.Frames(1);
            return {};
        }
        if (w[2] == "down") {
            world.input.held.insert(*key);
        } else if (w[2] == "up") {
            world.input.held.erase(*key);
        } else {
            return "key takes down or up, not \"" + w[2] + "\"";
        }
        return {};
    }
    if (cmd == "stick") {
        double x = 0, y = 0;
        if (w.size() != 3 || !ParseNumber(w[1], x) || !ParseNumber(w[2], y) || std::abs(x) > 1 || std::abs(y) > 1)
            return "stick takes two numbers from -1 to 1";
        world.input.widgets["move"] = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
        return {};
    }
    if (cmd == "ads") {
        if (w.size() != 2 || (w[1] != "succeed" && w[1] != "fail")) return "ads takes succeed or fail";
        auto* ads = world.GetSystem<engine::LocalAdService>();
        if (ads == nullptr) return "no advertising service";
        ads->SetOutcome(w[1] == "succeed" ? engine::LocalAdService::Outcome::Succeed
                                          : engine::LocalAdService::Outcome::Fail);
        return {};
    }
    if (cmd == "state") {
        if (w.size() != 1) return "state takes no arguments";
        out_ << ProgressStateJson() << '\n';
        return {};
    }
    if (cmd == "quit") {
        if (w.size() != 1) return "quit takes no arguments";
        quit_ = true;
        return {};
    }
    return "unknown command \"" + cmd + "\"";
}

}  // namespace app

/*
 * Answers key, pointer and widget queries from two stored input states, the previous frame's and
 * the current one's. Snapshot shifts current into previous and copies the new state in; the
 * queries only read, so their answers hold until the next Snapshot or Reset. An input is down when
 * held now and absent before, and up in the reverse case, so a press and release that both fall
 * between two snapshots go unseen.
 */
#include "engine/input/Input.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {
struct Snapshots {
    InputState previous;
    InputState current;
};
Snapshots& State() {
    static Snapshots s;
    return s;
}

// Order matters to KeyName, which returns the first name listed for a key: Escape gives "escape",
// not "back".
const std::array<std::pair<const char*, KeyCode>, 13>& NamedKeys() {
    static const std::array<std::pair<const char*, KeyCode>, 13> names{{
        {"escape", KeyCode::Escape}, {"back", KeyCode::Escape}, {"return", KeyCode::Return},
        {"enter", KeyCode::Return}, {"space", KeyCode::Space}, {"tab", KeyCode::Tab},
        {"backspace", KeyCode::Backspace}, {"shift", KeyCode::LeftShift}, {"ctrl", KeyCode::LeftControl},
        {"up", KeyCode::UpArrow}, {"down", KeyCode::DownArrow}, {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},
    }};
    return names;
}
}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
    std::string lower;
    // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
    // cast.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [n, k] : NamedKeys())
        if (lower == n) return k;
    // Relies on A to Z being consecutive in KeyCode: "c" gives A + 2, which is C.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[0] - '0'));
    return std::nullopt;
}

std::string KeyName(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('a' + k - static_cast<int>(KeyCode::A)));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::string(1, static_cast<char>('0' + k - static_cast<int>(KeyCode::Alpha0)));
    for (const auto& [n, c] : NamedKeys())
        if (c == key) return n;
    // Does not convert back: KeyFromName("none") gives nullopt.
    return "none";
}

bool Input::GetKey(KeyCode key) { return State().current.held.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return GetKey(key) && State().previous.held.count(key) == 0; }
bool Input::GetKeyUp(KeyCode key) { return !GetKey(key) && State().previous.held.count(key) > 0; }
Vec2 Input::mousePosition() { return State().current.pointer; }
bool Input::GetMouseButton(int b) { return State().current.pointerButtons.count(b) > 0; }
bool Input::GetMouseButtonDown(int b) { return GetMouseButton(b) && State().previous.pointerButtons.count(b) == 0; }
bool Input::GetMouseButtonUp(int b) { return !GetMouseButton(b) && State().previous.pointerButtons.count(b) > 0; }

// A widget held at its centre and one let go both read as zero; WidgetHeld tells them apart.
Vec2 Input::Widget(std::string_view name) {
    const auto& w = State().current.widgets;
    auto it = w.find(name);
    return it == w.end() ? Vec2{0.0f, 0.0f} : it->second;
}

bool Input::WidgetHeld(std::string_view name) { return State().current.widgets.contains(name); }
bool Input::WidgetDown(std::string_view name) { return WidgetHeld(name) && !State().previous.widgets.contains(name); }
bool Input::WidgetUp(std::string_view name) { return !WidgetHeld(name) && State().previous.widgets.contains(name); }

void Input::Snapshot(const InputState& next) {
    Snapshots& s = State();
    // Must come before current is overwritten, or the down and up queries would compare the new
    // state with itself.
    s.previous = std::move(s.current);
    s.current = next;
}

// With previous emptied too, a key still held in the next snapshot counts as newly down.
void Input::Reset() { State() = Snapshots{}; }

}  // namespace engine

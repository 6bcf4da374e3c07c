#pragma once
// Keys, pointer and on-screen widgets, read from a snapshot taken at the start of a frame.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/support/Math.h"

namespace engine {

enum class KeyCode {
    None, Escape /* the phone's back key */, Return, Space, Tab, Backspace, LeftShift, LeftControl,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
};

// "escape" (or "back"), "space", "a", "1", "up" ...; nullopt for an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

// What the player is doing this frame. Tests and the app fill one and hand it to the world.
struct InputState {
    std::set<KeyCode> held;
    Vec2 pointer{0.0f, 0.0f};
    std::set<int> pointerButtons;
    // On-screen widgets by name ("move" stick, "aim" stick and the like): horizontal and
    // vertical in [-1, 1]. A widget that is listed is held (dragged); one left out is let go.
    std::map<std::string, Vec2, std::less<>> widgets;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 Widget(std::string_view name);
    // Held this frame; taken hold of this frame; let go this frame.
    static bool WidgetHeld(std::string_view name);
    static bool WidgetDown(std::string_view name);
    static bool WidgetUp(std::string_view name);

    // The world takes a new snapshot at the start of every frame.
    static void Snapshot(const InputState& next);
    static void Reset();
};

}  // namespace engine

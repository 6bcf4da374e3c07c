#pragma once
// Application-level services: version, quitting, and the focus and pause events
// (the life clock saves on them).
#include <string>

#include "engine/app/Url.h"
#include "engine/core/World.h"

namespace engine {

enum class CursorLockMode { None, Locked };

// The pointer cursor: shown or hidden, free or locked to the window. A headless run only
// keeps the state; a front end draws it.
struct Cursor {
    static inline bool visible = true;
    static inline CursorLockMode lockState = CursorLockMode::None;
};

class Application {
public:
    // The program's version, told by the host at start (the app: its build's project
    // version); empty until then.
    static inline std::string version;

    static void Quit() { World::Current().Quit(); }
    // Opens an http or https link in the system browser; anything else is refused (see Url.h).
    static bool OpenURL(std::string_view url) { return engine::OpenURL(url); }
    static bool isQuitting() { return World::Current().quitRequested(); }

    static Event<>& focusLost() { return World::Current().applicationEvents().focusLost; }
    static Event<>& focusGained() { return World::Current().applicationEvents().focusGained; }
    static Event<>& paused() { return World::Current().applicationEvents().paused; }
    static Event<>& resumed() { return World::Current().applicationEvents().resumed; }
    static Event<>& quitting() { return World::Current().applicationEvents().quitting; }

    // What the host tells the game (the app's script, tests).
    static void RaiseFocus(bool hasFocus) { (hasFocus ? focusGained() : focusLost()).Invoke(); }
    static void RaisePause(bool isPaused) { (isPaused ? paused() : resumed()).Invoke(); }
};

}  // namespace engine

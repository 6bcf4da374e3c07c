#pragma once
// Names of the demo game's animator controllers, for the scene builders that use them.

namespace content::animation {

// An animated pop-up panel (PopUpUITag): "Pop Up In" on switch-on, "Pop Up Out" switches it off at its end.
inline constexpr const char* kPopUpPanel = "UI Pop Up Panel";
// A level's area panel: shown at rest, "Pop In" as it closes.
inline constexpr const char* kAreaPanel = "UI Area Panel";
// The in-level message line: "Show" each time it is switched on, then "Shown".
inline constexpr const char* kGameMessage = "UI Game Message";
// A button's attention pulse, looping while its animator is enabled.
inline constexpr const char* kAttentionPulse = "UI Attention Pulse";
// The player's character model: "Idle" or "Walk" by the "Idle" bool, and the three deaths.
inline constexpr const char* kPlayerCharacter = "Player Character";

}  // namespace content::animation

#pragma once
// Names of the demo game's animator controllers, for the scene builders that use them.

namespace content::animation {

// An animated pop-up panel (PopUpUITag): "Pop Up In" on switch-on, "Pop Up Out" switches it off at its end.
inline constexpr const char* kPopUpPanel = "UI Pop Up Panel";
// A level's area panel: shown at rest, "Pop In" as it closes.
inline constexpr const char* kAreaPanel = "UI Area Panel";

}  // namespace content::animation

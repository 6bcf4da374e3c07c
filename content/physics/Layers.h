#pragma once
// The collision layers the demo game names (0 "Default" and 2 "Ignore Raycast" are the engine's).
namespace content::layers {

inline constexpr int kPlayer = 3;
inline constexpr int kInteractable = 6;

inline constexpr const char* kPlayerName = "Player";
inline constexpr const char* kInteractableName = "Interactable";

}  // namespace content::layers

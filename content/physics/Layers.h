#pragma once
// The collision layers the demo game names (0 "Default" and 2 "Ignore Raycast" are the engine's).
namespace content::layers {

inline constexpr int kPlayer = 3;
inline constexpr int kInteractable = 6;
inline constexpr int kUnseen = 8;  // hidden things the vision skill reveals

inline constexpr const char* kPlayerName = "Player";
inline constexpr const char* kInteractableName = "Interactable";
inline constexpr const char* kUnseenName = "Unseen";

}  // namespace content::layers

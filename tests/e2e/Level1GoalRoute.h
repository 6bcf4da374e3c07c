#pragma once
// The script that walks level 1 from the menu, with Borvik, over the key and through every
// checkpoint to its goal, ending under the finish screen.
namespace e2e {

inline constexpr const char* kLevel1GoalRoute =
    "press ButtonCharBorvik\n"
    "press ButtonLevel1\n"
    "press ButtonLevel1Area1\n"
    "wait 5\n"
    "stick 0 -1\n"
    "wait 1.5\n"
    "stick 0 1\n"
    "wait 24\n";

}  // namespace e2e

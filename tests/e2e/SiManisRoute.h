#pragma once
// The script that beats the Si Manis from the console, from `enter level_2 boss` on. The fight's
// timings are fixed, so every step waits a fixed time: the player stays at the spawn for the
// tides and the rose (hooking the rose's target north at either of the two times it can come),
// steps onto the ring's lip for the fire and water bucket, and throws the hook from the middle
// of the ground when the circling boss turns north, dragging it through its electric objects.
// Two electrocutions beat it; the second cycle follows the first by exactly 56 s.
#include <string>

namespace e2e {

// Onto the ring's lip before the main ground sinks; back to the middle once it is up again.
inline const std::string kSiManisRingCrossing =
    "stick 0 1\n"
    "wait 2.7\n"
    "stick 0 0\n"
    "wait 9.3\n"
    "stick 0 -1\n"
    "wait 1.5\n"
    "stick 0 0\n";

inline const std::string kSiManisRoute =
    "enter level_2 boss\n"
    "wait 4.4\n"
    "# the rose when it comes first\n"
    "aim 0 1\n"
    "wait 0.3\n"
    "aim off\n"
    "wait 12.5\n"
    "# the rose when the tides come first\n"
    "aim 0 1\n"
    "wait 0.3\n"
    "aim off\n"
    "wait 1.5\n" +
    kSiManisRingCrossing +
    "wait 7.5\n"
    "# the boss at the north end of its swing\n"
    "aim -0.08 1\n"
    "wait 0.9\n"
    "aim off\n"
    "wait 2.1\n"
    "# back to the spawn for the second cycle\n"
    "stick 0 -1\n"
    "wait 1.2\n"
    "stick 0 0\n"
    "wait 9.1\n"
    "aim 0 1\n"
    "wait 0.2\n"
    "aim off\n"
    "wait 16.1\n"
    "aim 0 1\n"
    "wait 0.2\n"
    "aim off\n"
    "wait 1.8\n" +
    kSiManisRingCrossing +
    "wait 10.9\n"
    "aim -0.08 1\n"
    "wait 0.9\n"
    "aim off\n";

}  // namespace e2e

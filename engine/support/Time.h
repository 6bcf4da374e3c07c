#pragma once
// Frame time. The world writes these at the start of every frame.
#include <cstdint>

namespace engine {

struct Time {
    // Scales game time: 0 stops game-time waits, tweens and physics; real time goes on.
    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0.0f;          // game seconds of this frame (fixed step inside FixedTick)
    static inline float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    static inline double time = 0.0;               // game seconds since the world began
    static inline double unscaledTime = 0.0;       // real seconds since the world began
    static inline float fixedDeltaTime = 1.0f / 50.0f;
    static inline std::int64_t frameCount = 0;

    static void Reset() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = 0.0;
        frameCount = 0;
    }
};

}  // namespace engine

#pragma once
// The one random source of the game. Every draw goes through here so a run is
// reproducible from its seed, and tests can script exactly what the next draws give.
//
// The generator is our own (xoshiro256** seeded through splitmix64), so sequences
// do not change with the standard library. Not thread-safe: the game draws from one thread.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Random {
public:
    // Restarts the sequence; the same seed always gives the same draws. A fixed seed
    // is in place before the first call, so an unseeded run is reproducible too.
    static void Seed(std::uint64_t seed);

    // Uniform in [0, 1]; both ends can come up.
    static float Value();
    // Uniform between a and b, both ends included (a > b is fine: the result lies between them).
    static float Range(float a, float b);
    // Uniform in [a, b): the upper end never comes up. An empty range (b <= a) gives a
    // and consumes no draw.
    static int Range(int a, int b);
    // A count drawn from a real range: Range(a, b) cut toward zero (2.9 -> 2, -2.9 -> -2).
    static int CountInRange(float a, float b);

    // Uniform in the unit ball / disc, uniform on the unit sphere. Each call takes a fixed
    // number of draws (3, 2 and 2), in the order the comments in Random.cpp give.
    static glm::vec3 InsideUnitSphere();
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 OnUnitSphere();

    // Queues values in [0, 1] that the next draws take in order instead of the generator:
    // Value returns v, Range(float) gives a + (b - a) * v, Range(int) gives
    // a + floor(v * (b - a)), kept below b. Values outside [0, 1] are clamped (with a log line).
    // Appends to what is still queued; the generator takes over once the queue is empty.
    static void Script(std::vector<float> values);
    static void ClearScript();
    static std::size_t ScriptedLeft();
};

}  // namespace engine

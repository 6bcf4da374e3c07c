#include "engine/support/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <string>

#include "engine/support/Log.h"

namespace engine {
namespace {

constexpr std::uint64_t kDefaultSeed = 0x6475736B66616C6CULL;
constexpr double kTwoPi = 6.283185307179586476925286766559;

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// xoshiro256**: small, fast, and good enough for gameplay draws.
class Generator {
public:
    explicit Generator(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        // splitmix64 never yields four zero words, the one state xoshiro cannot leave.
        for (auto& word : s_) word = SplitMix64(seed);
    }

    std::uint64_t Next() {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }

    // Uniform in [0, n), n > 0, without modulo bias (Lemire's multiply-and-reject).
    std::uint32_t Below(std::uint32_t n) {
        std::uint64_t m = std::uint64_t{Next32()} * n;
        auto low = static_cast<std::uint32_t>(m);
        if (low < n) {
            const std::uint32_t threshold = (0u - n) % n;
            while (low < threshold) {
                m = std::uint64_t{Next32()} * n;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

private:
    std::uint32_t Next32() { return static_cast<std::uint32_t>(Next() >> 32); }

    std::uint64_t s_[4]{};
};

struct RandomState {
    Generator generator{kDefaultSeed};
    std::deque<float> script;
};

RandomState& State() {
    static RandomState state;
    return state;
}

bool TakeScripted(float& value) {
    auto& script = State().script;
    if (script.empty()) return false;
    value = script.front();
    script.pop_front();
    return true;
}

// 2^24 + 1 evenly spaced floats from 0 to 1, every one exactly representable.
float GeneratedValue() {
    constexpr std::uint32_t kSteps = 1u << 24;
    return static_cast<float>(State().generator.Below(kSteps + 1)) / static_cast<float>(kSteps);
}

float Draw() {
    float v = 0.0f;
    return TakeScripted(v) ? v : GeneratedValue();
}

}  // namespace

void Random::Seed(std::uint64_t seed) { State().generator.Seed(seed); }

float Random::Value() { return Draw(); }

float Random::Range(float a, float b) {
    const float v = Draw();
    if (v >= 1.0f) return b;
    // In double so that wide ranges (b - a beyond float) cannot overflow.
    const double r = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * v;
    const auto lo = static_cast<double>(std::min(a, b));
    const auto hi = static_cast<double>(std::max(a, b));
    return static_cast<float>(std::clamp(r, lo, hi));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const std::int64_t span = std::int64_t{b} - std::int64_t{a};  // 1 .. 2^32 - 1
    float v = 0.0f;
    std::int64_t offset = 0;
    if (TakeScripted(v)) {
        offset = std::clamp(static_cast<std::int64_t>(std::floor(static_cast<double>(v) * static_cast<double>(span))),
                            std::int64_t{0}, span - 1);
    } else {
        offset = State().generator.Below(static_cast<std::uint32_t>(span));
    }
    return static_cast<int>(std::int64_t{a} + offset);
}

int Random::CountInRange(float a, float b) {
    const float r = Range(a, b);
    // A NaN or out-of-range bound would make the cast undefined.
    if (std::isnan(r)) {
        Log::Warning("Random: count range is not a number, using 0");
        return 0;
    }
    const double clamped = std::clamp(static_cast<double>(r), -2147483648.0, 2147483647.0);
    return static_cast<int>(clamped);  // truncates toward zero
}

glm::vec3 Random::OnUnitSphere() {
    // Height first, then the angle around the vertical axis: uniform over the surface.
    const double z = 1.0 - 2.0 * static_cast<double>(Draw());
    const double phi = kTwoPi * static_cast<double>(Draw());
    const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi)), static_cast<float>(z)};
}

glm::vec3 Random::InsideUnitSphere() {
    // A direction (two draws), then the radius (third draw); the cube root spreads points evenly by volume.
    const glm::vec3 direction = OnUnitSphere();
    const auto radius = static_cast<float>(std::cbrt(static_cast<double>(Draw())));
    return direction * radius;
}

glm::vec2 Random::InsideUnitCircle() {
    // Angle, then radius; the square root spreads points evenly by area.
    const double phi = kTwoPi * static_cast<double>(Draw());
    const double r = std::sqrt(static_cast<double>(Draw()));
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi))};
}

void Random::Script(std::vector<float> values) {
    auto& script = State().script;
    for (float v : values) {
        if (!(v >= 0.0f && v <= 1.0f)) {
            Log::Warning("Random: scripted value " + std::to_string(v) + " is outside [0, 1], clamped");
            v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        }
        script.push_back(v);
    }
}

void Random::ClearScript() { State().script.clear(); }

std::size_t Random::ScriptedLeft() { return State().script.size(); }

}  // namespace engine

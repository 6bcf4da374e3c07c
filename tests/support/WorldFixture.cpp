#include "support/WorldFixture.h"

#include "engine/support/Clock.h"

namespace testing_support {

WorldFixture::WorldFixture() {
    engine::Clock::Set(engine::MakeDateTime(2026, 12, 30, 12, 0, 0));
    world_ = std::make_unique<engine::World>();
}

void WorldFixture::TearDown() { world_.reset(); }

WorldFixture::~WorldFixture() {
    world_.reset();
    engine::Clock::UseSystemClock();
}

void WorldFixture::Frame(int count) {
    for (int i = 0; i < count; ++i) world_->Step(kFrame);
}

void WorldFixture::RunFor(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    Frame(frames);
}

bool WorldFixture::RunUntil(const std::function<bool()>& pred, float timeoutSeconds) {
    const int frames = static_cast<int>(timeoutSeconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        world_->Step(kFrame);
    }
    return pred();
}

}  // namespace testing_support

/*
 * Steps through a pattern string one letter at a time, colouring the lights and raising the
 * matching event. Activation starts the stepping after a delay; deactivation cancels both a start
 * still waiting and the repeats. The pattern and index are kept while switched off, so stepping
 * resumes at the letter it had reached.
 */
#include "game/hazards/TrafficLightController.h"

#include "engine/core/Objects.h"
#include "engine/core/WeakCallback.h"
#include "engine/support/Log.h"
#include "engine/support/Random.h"

namespace game {

void TrafficLightController::OnActivated() {
    // A pattern set beforehand is kept together with its inputDelay; drawing would replace both.
    if (inputPattern.empty()) DrawPattern();
    engine::StopRoutine(starting_);
    starting_ = engine::StartRoutine(*this, StartAfterDelay(startDelay));
}

void TrafficLightController::OnDeactivated() {
    // Each activation starts its own repeating step; an old one left running would step too.
    engine::StopRoutine(starting_);
    starting_ = {};
    CancelInvoke();
}

engine::Routine TrafficLightController::StartAfterDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    // The interval is the one at the start: a step that ends its pattern draws the next one's.
    const float interval = inputDelay;
    // The first step does not wait for the interval: a delay of 1 and an interval of 0.5 give
    // steps at 1, 1.5 and 2 seconds.
    ColourStep();
    InvokeRepeating(engine::WeakCallback(this, &TrafficLightController::ColourStep), interval, interval);
}

bool TrafficLightController::DrawPattern() {
    if (inputPatternList.empty()) {
        if (!reportedBadData_)
            engine::Log::Warning("TrafficLightController on \"" + gameObject().name + "\": no pattern to draw; the lights stay");
        reportedBadData_ = true;
        return false;
    }
    const int count = static_cast<int>(inputPatternList.size());
    // The index relies on the integer Range leaving out its upper bound: three patterns give 0 to
    // 2.
    inputPattern = inputPatternList[static_cast<std::size_t>(engine::Random::Range(0, count))];
    inputDelay = engine::Random::Range(minInputDelay, maxInputDelay);
    return true;
}

void TrafficLightController::ColourStep() {
    if (inputPattern.empty() && !DrawPattern()) return;
    // A draw can succeed and still yield an empty string, which would make the modulo below divide
    // by zero.
    if (inputPattern.empty()) {
        if (!reportedBadData_)
            engine::Log::Warning("TrafficLightController on \"" + gameObject().name + "\": an empty pattern; the lights stay");
        reportedBadData_ = true;
        return;
    }
    // The index is kept across activations and can be set from outside, so it is brought back into
    // the pattern's range before use.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(inputPattern.size())) currentIndex = 0;
    switch (inputPattern[static_cast<std::size_t>(currentIndex)]) {
        case 'G': SetColour(kGreen, onGreen); break;
        case 'Y': SetColour(kYellow, onYellow); break;
        case 'R': SetColour(kRed, onRed); break;
        // An unknown letter still uses up its step; the lights keep their colour and no event is
        // raised.
        default: engine::Log::Error(kInvalidLetter); break;
    }
    // For "GYR" the index goes 0, 1, 2 and back to 0, and that return marks the pattern as done.
    // The last colour stays until the next step.
    currentIndex = (currentIndex + 1) % static_cast<int>(inputPattern.size());
    if (currentIndex == 0) {
        engine::Log::Info(kPatternDone + inputPattern);
        // If the list is empty the draw changes nothing, so the current pattern plays again.
        DrawPattern();
    }
}

void TrafficLightController::SetColour(const engine::Vec4& colour, engine::Event<>& event) {
    for (const engine::Ref<engine::Light>& light : lightList)
        if (engine::Light* l = light.Get()) l->color = colour;
    // Raised after the lights have changed, so listeners find the new colour in place.
    event.Invoke();
}

}  // namespace game

#pragma once
// Coloured lights that step through patterns of "G", "Y" and "R" letters, one letter every
// inputDelay seconds, with an event per colour; a finished pattern draws the next one. The
// stepping stops while the controller is switched off and starts again when it comes back.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/render/Light.h"
#include "engine/routines/Routine.h"
#include "engine/support/Math.h"

namespace game {

class TrafficLightController : public engine::Component {
public:
    static constexpr engine::Vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Vec4 kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr engine::Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr const char* kInvalidLetter = "Invalid input pattern";
    static constexpr const char* kPatternDone = "LIGHTS PATTERN DONE: ";

    float minInputDelay = 0.0f;
    float maxInputDelay = 0.0f;
    float inputDelay = 0.5f;  // seconds between colour steps
    float startDelay = 0.0f;  // seconds before the first step
    std::vector<std::string> inputPatternList;
    std::vector<engine::Ref<engine::Light>> lightList;
    std::string inputPattern;  // empty: one is drawn
    engine::Event<> onRed;
    engine::Event<> onGreen;
    engine::Event<> onYellow;
    int currentIndex = 0;

    void OnActivated() override;
    void OnDeactivated() override;

    void ColourStep();

private:
    // False, logged once, when the list holds nothing to draw.
    bool DrawPattern();
    void SetColour(const engine::Vec4& colour, engine::Event<>& event);
    engine::Routine StartAfterDelay(float delay);
    engine::RoutineHandle starting_;
    bool reportedBadData_ = false;
};

}  // namespace game

#pragma once
// A bar with a handle between minValue and maxValue. The value always lies in the range
// (rounded to a whole number when wholeNumbers is set); onValueChanged is raised only when
// a set actually changes it.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

class Slider : public Component {
public:
    Event<float> onValueChanged;
    bool interactable = true;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    float value() const { return value_; }
    // Fraction of the way from min to max (0 when the range is empty).
    float normalizedValue() const;

    // A reversed range is put in order (with a log line); the value is clamped again.
    void SetRange(float minValue, float maxValue);
    void SetWholeNumbers(bool whole);
    void SetValue(float value);
    // Sets the value without raising onValueChanged (for code that mirrors a state).
    void SetValueWithoutNotify(float value);

private:
    float Constrain(float value) const;
    void Apply(float value, bool notify);

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

}  // namespace engine

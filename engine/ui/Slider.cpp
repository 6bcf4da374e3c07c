/*
 * Sends each new value through Apply, which constrains it, compares it with the stored one and
 * notifies on a difference. A change of range or of the whole-number rule passes the current value
 * along the same path, so it can raise the event too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

namespace engine {

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) {
        Log::Warning("Slider '" + gameObject().name + "': range is not a number, kept as it was");
        return;
    }
    if (minValue > maxValue) {
        Log::Warning("Slider '" + gameObject().name + "': minimum above maximum, swapped");
        std::swap(minValue, maxValue);
    }
    min_ = minValue;
    max_ = maxValue;
    Apply(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Apply(value_, true);
}

void Slider::SetValue(float value) { Apply(value, true); }
void Slider::SetValueWithoutNotify(float value) { Apply(value, false); }

float Slider::Constrain(float value) const {
    // NaN compares unequal even to itself, so once stored it would make each later set look like a
    // change.
    if (std::isnan(value)) return min_;
    float v = std::clamp(value, min_, max_);
    // In a range of 0 to 2.6, the value 2.6 rounds to 3, outside the range, and is brought back to
    // 2.
    if (whole_) v = std::clamp(std::round(v), std::ceil(min_), std::floor(max_));
    return v;
}

void Slider::Apply(float value, bool notify) {
    const float v = Constrain(value);
    if (v == value_) return;
    value_ = v;
    if (notify) onValueChanged.Invoke(value_);
}

}  // namespace engine

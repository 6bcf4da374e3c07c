/*
 * Both setters go through one checked path, and the new index is stored before listeners are told,
 * so they can read it back.
 */
#include "engine/ui/Dropdown.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/support/Log.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // With option 3 chosen, a new list of 3 resets to 0 and notifies; option 1 stays chosen
    // silently, even if its text differs. Index 0 is left alone, so emptying the list raises
    // nothing then.
    if (value_ != 0 && value_ >= static_cast<int>(options_.size())) {
        value_ = 0;
        onValueChanged.Invoke(value_);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
}

std::string Dropdown::selectedText() const {
    return value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)]
                                                                     : std::string();
}

bool Dropdown::SetValue(int index) { return Apply(index, true); }
bool Dropdown::SetValueWithoutNotify(int index) { return Apply(index, false); }

bool Dropdown::Apply(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(options_.size())) {
        Log::Warning("Dropdown '" + gameObject().name + "': no option " + std::to_string(index) + " among " +
                     std::to_string(options_.size()));
        return false;
    }
    // Choosing the current option again succeeds without an event.
    if (index == value_) return true;
    value_ = index;
    if (notify) onValueChanged.Invoke(value_);
    return true;
}

}  // namespace engine

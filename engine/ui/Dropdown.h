#pragma once
// A list of options with one chosen by index. The index always names an option (0 when
// the list is empty); an index outside the list is refused with a log line.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

class Dropdown : public Component {
public:
    Event<int> onValueChanged;
    bool interactable = true;

    const std::vector<std::string>& options() const { return options_; }
    // Replaces the list; a chosen index past its end falls back to 0 (raising onValueChanged).
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions() { SetOptions({}); }

    int value() const { return value_; }
    // The chosen option's text, empty when there is none.
    std::string selectedText() const;
    // False (and nothing changes) when the index names no option.
    bool SetValue(int index);
    bool SetValueWithoutNotify(int index);

private:
    bool Apply(int index, bool notify);

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace engine

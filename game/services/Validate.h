#pragma once
// Checks that its text fields are filled in. What a failed check should do is not settled, so
// the scenes' binding only asks; the answer is there for whoever needs it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

namespace game {

class Validate : public engine::Component {
public:
    std::vector<engine::Ref<engine::InputField>> inputFields;

    // True when every field holds some text (a field that is gone counts as empty).
    bool ValidateField() const;
};

}  // namespace game

/*
 * Reports whether every listed field holds text, stopping at the first that does not; an empty
 * list passes.
 */
#include "game/services/Validate.h"

#include <algorithm>

namespace game {

bool Validate::ValidateField() const {
    return std::all_of(inputFields.begin(), inputFields.end(), [](const engine::Ref<engine::InputField>& ref) {
        const engine::InputField* field = ref.Get();
        return field != nullptr && !field->text().empty();
    });
}

}  // namespace game

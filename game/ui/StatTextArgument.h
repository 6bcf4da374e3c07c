#pragma once
// Gives a localized binding one named argument read from a statistic text's field at each
// refresh. The field is reached through a Ref, so a binding that outlives its statistic text
// reads the member as absent instead of freed memory.
#include <functional>
#include <string>
#include <string_view>

#include "engine/localization/LocalizedText.h"

namespace game {

// Adds the argument when the binding has none yet (scene data may have set its own).
void BindStatArgument(engine::LocalizedText* binding, std::string member,
                      std::function<const std::string*()> field);
// The same for several members: `fields` gives the named member's text, or null when it has none.
void BindStatArguments(engine::LocalizedText* binding, std::function<const std::string*(std::string_view)> fields);

}  // namespace game

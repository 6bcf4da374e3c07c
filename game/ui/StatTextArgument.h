#pragma once
// Gives a statistic text's localized binding its one named argument and rewrites the text.
// The binding keeps a copy of the value, so it never reads from the statistic text itself,
// which may be gone before it.
#include <string>

#include "engine/localization/LocalizedText.h"

namespace game {

// Adds the argument when the binding has none yet (scene data may have set its own).
void BindStatArgument(engine::LocalizedText* binding, std::string member,
                      std::function<const std::string*()> field);
// The same for several members: `fields` gives the named member's text, or null when it has none.
void BindStatArguments(engine::LocalizedText* binding, std::function<const std::string*(std::string_view)> fields);
// Gives the binding one named argument holding a copy of `value`.
void SetStatArgument(engine::LocalizedText& binding, const std::string& member, const std::string& value);

}  // namespace game

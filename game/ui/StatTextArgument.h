#pragma once
// Gives a statistic text's localized binding its one named argument and rewrites the text.
// The binding keeps a copy of the value, so it never reads from the statistic text itself,
// which may be gone before it.
#include <string>

#include "engine/localization/LocalizedText.h"

namespace game {

void SetStatArgument(engine::LocalizedText& binding, const std::string& member, const std::string& value);

}  // namespace game

#include "game/ui/StatTextArgument.h"

namespace game {

void SetStatArgument(engine::LocalizedText& binding, const std::string& member, const std::string& value) {
    binding.SetArguments({engine::SmartArg(engine::SmartMembers{{member, engine::SmartValue(value)}})});
}

}  // namespace game

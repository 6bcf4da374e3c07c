#include "game/ui/StatTextArgument.h"

#include <optional>
#include <utility>

namespace game {

void BindStatArgument(engine::LocalizedText* binding, std::string member,
                      std::function<const std::string*()> field) {
    if (binding == nullptr || !binding->arguments.empty()) return;
    binding->arguments.push_back(engine::SmartMemberLookup(
        [member = std::move(member), field = std::move(field)](std::string_view name) -> std::optional<engine::SmartValue> {
            if (name != member) return std::nullopt;
            const std::string* value = field();
            if (value == nullptr) return std::nullopt;
            return engine::SmartValue(*value);
        }));
}

}  // namespace game

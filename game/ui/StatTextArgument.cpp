/*
 * Supplies named values to localized texts, either through a lookup that asks a callback or as a
 * fixed value set at once.
 */
#include "game/ui/StatTextArgument.h"

namespace game {

void BindStatArguments(engine::LocalizedText* binding, std::function<const std::string*(std::string_view)> fields) {
    if (binding == nullptr || !binding->arguments.empty()) return;
    binding->arguments.push_back(engine::SmartMemberLookup(
        [fields = std::move(fields)](std::string_view name) -> std::optional<engine::SmartValue> {
            // Runs at lookup time and not at binding, so whatever `fields` refers to must live as
            // long as the binding.
            const std::string* value = fields(name);
            if (value == nullptr) return std::nullopt;
            return engine::SmartValue(*value);
        }));
}

void SetStatArgument(engine::LocalizedText& binding, const std::string& member, const std::string& value) {
    binding.SetArguments({engine::SmartArg(engine::SmartMembers{{member, engine::SmartValue(value)}})});
}

void BindStatArgument(engine::LocalizedText* binding, std::string member,
                      std::function<const std::string*()> field) {
    BindStatArguments(binding, [member = std::move(member), field = std::move(field)](
                                   std::string_view name) -> const std::string* {
        // A name other than `member` gives null, which the lookup above reports as no value.
        return name == member ? field() : nullptr;
    });
}

}  // namespace game

#pragma once
// The table of templates that data names: a record that says which model to show names its
// template here, and content registers the factory under that name. Templates live until the
// program ends.
#include <string_view>

#include "engine/core/Prefab.h"

namespace engine {

class Prefabs {
public:
    // Stores the template under its name; a name registered again gets the new template.
    // A template without a name or a factory is logged and not stored.
    static void Register(Prefab prefab);
    // Null when no template has that name.
    static const Prefab* Find(std::string_view name);
};

}  // namespace engine

#pragma once
// What a drawn object shows, as named data: a headless run keeps the names so skins and
// see-through swaps can be checked; a front end would draw by them. `enabled` is the
// component's own switch.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Renderer : public Component {
public:
    std::string material;  // asset name; empty for none
};

}  // namespace engine

#pragma once
// One language the tables can be shown in.
#include <string>

namespace engine {

struct Locale {
    std::string code;  // file name of its tables: "<code>.json"
    std::string name;  // for developer lines and menus

    friend bool operator==(const Locale&, const Locale&) = default;
};

}  // namespace engine

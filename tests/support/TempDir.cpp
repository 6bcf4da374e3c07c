#include "support/TempDir.h"

#include <stdlib.h>

#include <stdexcept>

namespace testing_support {

TempDir::TempDir(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("duskfall-" + label + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder: " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support

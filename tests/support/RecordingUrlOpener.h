#pragma once
// A link opener that only writes down what it was asked to open. Install it with
// engine::SetUrlOpener and put the system opener back with engine::SetUrlOpener(nullptr).
#include <string>
#include <vector>

#include "engine/app/Url.h"

namespace testing_support {

class RecordingUrlOpener : public engine::UrlOpener {
public:
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace testing_support

#pragma once
// The answers of a `duskfall play` run, read back in the order the script asked for them, and
// what every clean run shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "RunProgram.h"

namespace e2e {

// A run played with the developer log on ended well, and its log holds no warning or error.
inline void ExpectCleanRun(const ProgramResult& r) {
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("[warn]"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

struct Position {
    double x = 0, y = 0, z = 0, yaw = 0;
};

class Answers {
public:
    explicit Answers(const std::string& out) {
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines_.push_back(line);
    }

    std::string Next() {
        EXPECT_LT(at_, lines_.size()) << "the run printed fewer lines than the script asks for";
        return at_ < lines_.size() ? lines_[at_++] : std::string{};
    }
    // A `where NAME` line.
    Position Where(const std::string& name) {
        const std::string line = Next();
        Position p;
        const std::string format = name + ": %lf %lf %lf %lf";
        EXPECT_EQ(std::sscanf(line.c_str(), format.c_str(), &p.x, &p.y, &p.z, &p.yaw), 4) << line;
        return p;
    }
    nlohmann::json Json() {
        const std::string line = Next();
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        EXPECT_FALSE(j.is_discarded()) << line;
        return j;
    }
    // The paths an `objects` listing printed, to the end of the output.
    std::vector<std::string> Rest() { return {lines_.begin() + static_cast<long>(at_), lines_.end()}; }

private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

}  // namespace e2e

// Every kept fuzz input, the seeds and each crash a fuzzer once found, runs again here
// under the sanitizers, so a fault once mended stays mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// Returns the regular files directly inside the target's folder. They are sorted because directory
// iteration has no set order and a replay should run the same way each time. A missing folder
// gives an empty list.
std::vector<fs::path> Inputs(std::string_view target) {
    std::vector<fs::path> files;
    const fs::path dir = fs::path(FUZZ_CORPUS_DIR) / target;
    if (fs::exists(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class CorpusReplay : public testing::TestWithParam<fuzz::NamedTarget> {};

TEST_P(CorpusReplay, EveryKeptInputRunsWithoutAFault) {
    const auto files = Inputs(GetParam().name);
    // Without this, a misnamed or missing folder would pass with nothing run.
    ASSERT_FALSE(files.empty()) << "no inputs kept for " << GetParam().name;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        // Binary mode keeps each byte as stored, with no line end conversion.
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // There is no result to compare: an input passes when the target returns normally.
        GetParam().run(bytes.data(), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(fuzz::kTargets),
                         [](const testing::TestParamInfo<fuzz::NamedTarget>& info) {
                             // Becomes part of the test's name, so target names must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace

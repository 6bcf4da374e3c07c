// The libFuzzer entry of one target of tests/fuzz/FuzzTargets.h, chosen at build time.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

static_assert(fuzz::kTargets[DUSKFALL_FUZZ_TARGET].name == DUSKFALL_FUZZ_NAME, "fuzz/CMakeLists.txt lists the targets in order");

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::kTargets[DUSKFALL_FUZZ_TARGET].run(data, size);
}

// One libFuzzer target per reader: CARDBELT_FEED names the harness function that takes the input
// (fuzz/CMakeLists.txt builds this file once per reader). A fault aborts with its description, so
// libFuzzer keeps the input that caused it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "harness.h"
#include "harness_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string fault = CARDBELT_FEED({reinterpret_cast<const char*>(data), size});
    if (!fault.empty()) {
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

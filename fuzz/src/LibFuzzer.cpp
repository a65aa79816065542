// The libFuzzer entry of one target; VH2_FUZZ_TARGET names it (one executable per target).
#include <cstdio>
#include <cstdlib>

#include "Fuzz.h"

namespace {
const fuzz::Target& target() {
    static const fuzz::Target* t = fuzz::findTarget(VH2_FUZZ_TARGET);
    if (!t) {
        std::fprintf(stderr, "no fuzz target named %s\n", VH2_FUZZ_TARGET);
        std::abort();
    }
    return *t;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    (void)target();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return target().run(data, size);
}

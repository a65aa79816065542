// Replays inputs through a target without libFuzzer: `fuzz_replay TARGET PATH...`, each PATH a file or a
// directory of files. This is how every corpus file runs as a test in every build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Fuzz.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fuzz::Target* target = argc > 1 ? fuzz::findTarget(argv[1]) : nullptr;
    if (!target || argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET FILE|DIR...\ntargets:");
        for (const auto& t : fuzz::targets())
            std::fprintf(stderr, " %.*s", int(t.name.size()), t.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (!std::getenv("VH2_FUZZ_LOG")) fuzz::quietLog(); // set it to see every log line of the run
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (const auto& e : fs::directory_iterator(argv[i], ec))
                if (e.is_regular_file()) files.push_back(e.path());
        } else if (fs::is_regular_file(argv[i], ec)) {
            files.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "fuzz_replay: no such file: %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string bytes = fuzz::readFile(file.string());
        std::fprintf(stderr, "fuzz_replay: %s (%zu bytes)\n", file.c_str(), bytes.size());
        target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "fuzz_replay: %zu input(s) passed\n", files.size());
    return 0;
}

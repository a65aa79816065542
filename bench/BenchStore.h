#pragma once
// Benchmarks that touch the save store write one of their own, under a temporary data directory made
// once per process, never the player's.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

inline void isolateStore() {
    static const bool done = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vh2bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) setenv("XDG_DATA_HOME", tmpl.c_str(), 1);
        return true;
    }();
    (void)done;
}

} // namespace bench

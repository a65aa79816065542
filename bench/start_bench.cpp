// Start-up: vh2dev run to its first frame (the login page), headless, a fresh process with a fresh data
// directory each time, as a player's first launch. The time is the process's own "profile start" figure
// (from its static initialisation to the first frame's end); the counters give the peak resident memory
// then and the wall time from launch to exit. Without vh2dev in the build it skips itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Start {
    double firstFrameMs = -1, peakMb = -1;
};

// Runs one start and reads its "profile start: first frame at X ms, peak RSS Y MB then, ..." line.
Start runOnce(const std::string& vh2dev, const std::string& dataDir) {
    Start s;
    const std::string command =
        "'" + vh2dev + "' run --frames 1 --profile --data-dir '" + dataDir + "' 2>/dev/null";
    std::FILE* out = popen(command.c_str(), "r");
    if (!out) return s;
    char line[512];
    while (std::fgets(line, sizeof line, out))
        std::sscanf(line, "profile start: first frame at %lf ms, peak RSS %lf MB", &s.firstFrameMs,
                    &s.peakMb);
    if (pclose(out) != 0) s.firstFrameMs = -1;
    return s;
}

void BM_StartToFirstFrame(benchmark::State& state) {
#ifdef VH2_BENCH_VH2DEV
    const std::string vh2dev = VH2_BENCH_VH2DEV;
#else
    const std::string vh2dev;
#endif
    if (vh2dev.empty() || !std::filesystem::exists(vh2dev)) {
        state.SkipWithError("vh2dev is not built");
        return;
    }
    std::string dir = (std::filesystem::temp_directory_path() / "vh2bench-start-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    double peak = 0, wall = 0;
    for (auto _ : state) {
        const std::filesystem::path data = std::filesystem::path(dir) / "data";
        std::filesystem::remove_all(data);
        const auto launched = std::chrono::steady_clock::now();
        const Start s = runOnce(vh2dev, data.string());
        wall +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
        if (s.firstFrameMs < 0) {
            state.SkipWithError("vh2dev run failed or printed no start line");
            break;
        }
        state.SetIterationTime(s.firstFrameMs / 1000);
        peak = std::max(peak, s.peakMb);
    }
    std::filesystem::remove_all(dir);
    if (state.iterations() > 0) {
        state.counters["peak RSS MB"] = peak;
        state.counters["wall ms"] = wall / static_cast<double>(state.iterations());
    }
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

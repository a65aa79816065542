/*
 * Gives the fuzz targets their shared tools: a check that aborts, two temporary directories,
 * whole-file reading and writing, and a quieter log. The scratch directory is emptied whenever it
 * is asked for, so one input's files do not reach the next; the data directory is made once and
 * keeps its contents. Both are removed by static destructors, which an abort does not run.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

#include "Fuzz.h"
#include "engine/Log.h"

namespace fuzz {

namespace fs = std::filesystem;

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

namespace {

struct Scratch {
    fs::path path;
    Scratch() {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                            ? fs::path("/dev/shm")
                            : fs::temp_directory_path(ec);
        // mkdtemp writes the final name over the X's, so it needs a writable string, and the path
        // is taken only afterwards.
        std::string tmpl = (base / "vh2fuzz-XXXXXX").string();
        check(mkdtemp(tmpl.data()) != nullptr, "a scratch directory can be made");
        path = tmpl;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace

std::string scratchDir() {
    static Scratch scratch;
    std::error_code ec;
    // A second call for the same input would delete what the first caller wrote there.
    for (const auto& entry : fs::directory_iterator(scratch.path, ec)) fs::remove_all(entry.path(), ec);
    return scratch.path.string();
}

const std::string& dataHome() {
    static const std::string dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "vh2fuzz-data-XXXXXX").string();
        check(mkdtemp(tmpl.data()) != nullptr, "a data directory can be made");
        // Must run before anything looks up the data directory, so targets call this first.
        setenv("XDG_DATA_HOME", tmpl.c_str(), 1);
        return tmpl;
    }();
    // Constructed after dir and so destroyed before it, which keeps dir readable in the
    // destructor.
    static const struct Remove {
        ~Remove() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } remove;
    return dir;
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    check(static_cast<bool>(out), "the input can be written to the scratch directory");
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void quietLog() {
    engine::log::setStderrLevel(engine::log::Level::Error);
}

} // namespace fuzz

#pragma once
// What the store's tests share: a scratch directory removed afterwards, and numbered key names.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace storetest {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vh2store-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string file(const char* name) const { return (path / name).string(); }
};

// A numbered key name: named("slot", 3) is "slot3".
inline std::string named(const char* prefix, long long n) {
    return prefix + std::to_string(n);
}

} // namespace storetest

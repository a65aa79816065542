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

// "k" + number (spelled out: g++ 12 warns falsely about the operator+ form at -O2).
inline std::string named(const char* prefix, long long n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

} // namespace storetest

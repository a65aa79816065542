// Every game test process gets its own data directory, so no test reads or writes a real save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class DataHome : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vh2game-XXXXXX").string();
        if (mkdtemp(tmpl.data())) {
            dir_ = tmpl;
            setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        }
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::string dir_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new DataHome);

} // namespace

// Every test of this binary keeps its save and settings files in a temp folder of its own run, so the
// game scene's save manager never reads or writes the player's real save; and it formats numbers in
// the C locale, whatever the machine's user has set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TestDataFolders : public ::testing::Environment {
public:
    void SetUp() override {
        ::setenv("LC_ALL", "C", 1);
        std::string pattern = (std::filesystem::temp_directory_path() / "cafe-scenes-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        root_ = pattern;
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};

const auto* const kFolders = ::testing::AddGlobalTestEnvironment(new TestDataFolders);

} // namespace

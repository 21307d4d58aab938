// The game and its data directory, run in-process as the command line would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <variant>

#include "app/game_app.h"
#include "app/options.h"
#include "engine/store/store.h"

namespace app {
namespace {

using ::testing::HasSubstr;

// Takes the same path as a command line: argv goes through ParseOptions, then GameApp runs the
// result. A parse error fails the test and returns -1, which matches neither exit code the test
// expects.
int RunHeadless(const std::filesystem::path& dataDir) {
    // Named so that it outlives the run, since argv only borrows its characters.
    const std::string dir = dataDir.string();
    const char* argv[] = {"tenant-tower", "--headless", "--hours", "1", "--data-dir", dir.c_str()};
    auto parsed = ParseOptions(static_cast<int>(std::size(argv)), argv);
    if (auto* error = std::get_if<ParseError>(&parsed)) {
        ADD_FAILURE() << error->message;
        return -1;
    }
    return GameApp(std::get<Options>(parsed)).Run();
}

class DataDirTest : public ::testing::Test {
protected:
    DataDirTest() {
        std::random_device device;
        // create_directory returns false for a directory that already exists, so a clash draws
        // another number and the fixture never takes over, or later deletes, a folder it did not
        // make.
        do {
            dir_ =
                std::filesystem::temp_directory_path() / ("tower-data-" + std::to_string(device()));
        } while (!std::filesystem::create_directory(dir_));
    }
    ~DataDirTest() override {
        // Given an error code, remove_all reports file system errors through it instead of
        // throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path dir_;
};

// The store's lock belongs to the open file, so a game in this process stands in for a game
// in another.
TEST_F(DataDirTest, ASecondGameOnTheSameDirectoryStopsWithOneLine) {
    std::string error;
    auto running = engine::Store::Open(dir_, error);
    ASSERT_NE(running, nullptr) << error;
    ::testing::internal::CaptureStderr();
    const int code = RunHeadless(dir_);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_THAT(message, HasSubstr("already running"));
    EXPECT_THAT(message, HasSubstr(dir_.string()));
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    // Closes the first store, so that the second run can take the directory and return 0.
    running.reset();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunHeadless(dir_), 0) << "once the first game has gone";
    ::testing::internal::GetCapturedStdout();
}

}  // namespace
}  // namespace app

/*
 * Gives tests their folders, fixed ones from build-time macros and a scratch one that lasts as
 * long as the running case, and reads and writes whole files as raw bytes.
 */
#include "Support/Paths.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = fs::temp_directory_path() / "emberhold-XXXXXX";
        // mkdtemp writes the folder's real name over the six X's in place, so the pattern is a
        // writable string and is the path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

}  // namespace

fs::path SourceDir() {
    return SOURCE_DIR;
}

fs::path BuildDir() {
    return BUILD_DIR;
}

fs::path ResourcesDir() {
    return BuildDir() / "resources";
}

fs::path JavaHome() {
    return JAVA_HOME;
}

fs::path ShotsDir() {
    const fs::path folder = BuildDir() / "shots";
    fs::create_directories(folder);
    return folder;
}

fs::path ScratchDir() {
    // A case's own: cases run one after another in a process find none of the accounts and files of the one before.
    static std::optional<TemporaryFolder> folder;
    static const testing::TestInfo* owner = nullptr;
    const testing::TestInfo* running = testing::UnitTest::GetInstance()->current_test_info();
    // The first call within another case drops the old folder with its files before making a new
    // one; further calls in that case return the same path.
    if (!folder || running != owner) {
        folder.reset();
        folder.emplace();
        owner = running;
    }
    return folder->path;
}

fs::path WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

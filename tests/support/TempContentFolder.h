// An empty scratch content folder for one test, named after the test, that the content
// roots point at alone while it lives: fixtures hold one as a member, write the templates,
// sprites and texts a case needs into it, and it is gone when the fixture is.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/ContentPaths.h"

namespace testsupport {

class TempContentFolder {
public:
    // "<temp>/<prefix>-<process id>-<test name>", emptied if a crashed run left it behind.
    explicit TempContentFolder(const std::string& prefix)
        : m_root(std::filesystem::temp_directory_path() /
                 (prefix + "-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        engine::ContentPaths::SetRoots({m_root});
    }
    ~TempContentFolder() {
        engine::ContentPaths::ResetRoots();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TempContentFolder(const TempContentFolder&) = delete;
    TempContentFolder& operator=(const TempContentFolder&) = delete;

    // Writes `text` to `relative` below the folder, making the folders on the way.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative, std::ios::binary) << text;
    }
    [[nodiscard]] const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

}  // namespace testsupport

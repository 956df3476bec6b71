// The generated ad clip and damaged copies of it, written to the temporary folder for
// the length of a test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/ContentPaths.h"

// Finds the ad clip, reads files whole and puts changed bytes back on disk: a test alters what
// ReadAll returned, gives it to a ClipFile and plays that object's path.
inline std::filesystem::path AdClip() {
    return engine::ContentPaths::Resolve("Video/reward_ad.ogv").value_or("Video/reward_ad.ogv");
}

inline std::vector<char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Owns the file from constructor to destructor, so it must outlive the player that reads it. A
// copy would remove the same path twice.
class ClipFile {
public:
    // Process id and test name keep parallel runs apart, but two objects alive in one test would
    // share a path. Needs a running test, since current_test_info() is null outside one.
    explicit ClipFile(const std::vector<char>& bytes)
        : m_path(std::filesystem::temp_directory_path() /
                 ("vk-clip-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ogv")) {
        std::ofstream(m_path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~ClipFile() { std::filesystem::remove(m_path); }
    ClipFile(const ClipFile&) = delete;
    ClipFile& operator=(const ClipFile&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

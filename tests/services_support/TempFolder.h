// A fresh folder under the system's temporary folder for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace services_testing {

// Holds one unique directory for as long as the object lives; copying is deleted because two
// owners would both remove the same folder.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at once, and the counter separates
        // folders made within one program, so process 4211 gets "vk-services-4211-0", then
        // "vk-services-4211-1".
        m_path = std::filesystem::temp_directory_path() /
                 ("vk-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken write access away from the folder, which would block the removal
        // of its entries, so the owner's rights are restored first. Errors go to ec because a
        // destructor must not throw.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    [[nodiscard]] std::string String() const { return m_path.string(); }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace services_testing

// A fresh folder under the system's temporary folder, removed with its contents at the end.
#pragma once

#include <filesystem>
#include <vector>

namespace engine {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return m_path; }
    // Every file directly inside, by name, sorted.
    [[nodiscard]] std::vector<std::string> FileNames() const;

private:
    std::filesystem::path m_path;
};

}  // namespace engine

// A fresh folder per test, so stores never see each other's files.
#include "TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

// Creates a uniquely named folder with mkdtemp, which writes the chosen name over the X's in
// place, and removes the whole tree on destruction.
TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

std::vector<std::string> TempFolder::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine

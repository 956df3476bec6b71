/*
 * Makes one temporary folder on the first request and gives every caller the same path; the static
 * object's destructor deletes it with its contents at normal exit.
 */
#include "ScratchFolder.h"

#include <stdlib.h>

#include <string>

namespace fuzzing {
namespace {

class Scratch {
public:
    Scratch() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vk-fuzz-XXXXXX").string();
        // mkdtemp fills in the X characters in place, hence the writable string. On failure m_path
        // stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) m_path = pattern;
    }
    ~Scratch() {
        std::error_code error;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
    }
    std::filesystem::path m_path;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
    static Scratch scratch;
    return scratch.m_path;
}

}  // namespace fuzzing

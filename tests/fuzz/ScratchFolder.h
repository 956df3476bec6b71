// A folder for targets that must hand their input to code reading files: made once per
// process (in shared memory when there is some, it is rewritten every run), removed at exit.
#pragma once

#include <filesystem>

namespace fuzzing {

[[nodiscard]] const std::filesystem::path& ScratchFolder();

}  // namespace fuzzing

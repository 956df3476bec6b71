// Where resource paths point on disk. A resource path is relative to the content
// folders (the authored content/ and the build's generated content); it never leaves
// them: absolute paths and ".." are refused with a log line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentPaths {
public:
    // Roots searched in order. Defaults: the authored content folder, then the generated one.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    [[nodiscard]] static const std::vector<std::filesystem::path>& Roots();
    static void ResetRoots();

    // True when the path is relative, has no "." or ".." parts and no backslash.
    [[nodiscard]] static bool IsSafe(std::string_view resourcePath);

    // The first existing file for the path under a root, as its real path; empty (after a
    // log line when the path is unsafe, or when symbolic links lead the file out of its
    // root) otherwise. Missing files are not logged: callers say what was missing.
    [[nodiscard]] static std::optional<std::filesystem::path> Resolve(std::string_view resourcePath);

    // The whole file, or empty after a log line.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view resourcePath);
    [[nodiscard]] static std::optional<std::string> ReadText(std::string_view resourcePath);
};

}  // namespace engine

/*
 * Turns resource paths into real files under a replaceable list of root folders and reads them.
 * ReadText goes through ReadBytes, which goes through Resolve. Resolve checks the path's text
 * first, then looks in each root, and finally compares real locations, since a link can lead
 * elsewhere even when the text is harmless.
 */
#include "engine/core/ContentPaths.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::filesystem::path> DefaultRoots() {
    return {std::filesystem::path(GAME_SOURCE_CONTENT_DIR),
            std::filesystem::path(GAME_GENERATED_CONTENT_DIR)};
}

// Built on first use, so the list is ready even for a caller running during static initialisation.
std::vector<std::filesystem::path>& MutableRoots() {
    static std::vector<std::filesystem::path> roots = DefaultRoots();
    return roots;
}

// Compares whole path parts, not characters: "/a/content2/x" is not inside "/a/content", because
// "content2" differs from "content". The folder itself does not count as inside. Nothing is looked
// up on disk, so both paths must already be canonical.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto part = path.begin();
    for (const auto& folderPart : folder) {
        if (part == path.end() || *part != folderPart) return false;
        ++part;
    }
    return part != path.end();
}

}  // namespace

void ContentPaths::SetRoots(std::vector<std::filesystem::path> roots) {
    MutableRoots() = std::move(roots);
}

const std::vector<std::filesystem::path>& ContentPaths::Roots() {
    return MutableRoots();
}

void ContentPaths::ResetRoots() {
    MutableRoots() = DefaultRoots();
}

bool ContentPaths::IsSafe(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    if (resourcePath.find('\\') != std::string_view::npos) return false;
    if (resourcePath.find('\0') != std::string_view::npos) return false;
    if (resourcePath.size() >= 2 && resourcePath[1] == ':') return false;  // drive letters
    size_t start = 0;
    // Each part is compared whole, so "a/../b" is refused at its second part while "a..b" passes.
    // Empty parts, as in "a//b", are accepted.
    while (start <= resourcePath.size()) {
        size_t end = resourcePath.find('/', start);
        if (end == std::string_view::npos) end = resourcePath.size();
        std::string_view part = resourcePath.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> ContentPaths::Resolve(std::string_view resourcePath) {
    if (!IsSafe(resourcePath)) {
        Log::Error(
            "Resources: refused path \"{}\": resource paths are relative to content/ and may not "
            "leave it",
            resourcePath);
        return std::nullopt;
    }
    for (const auto& root : Roots()) {
        std::filesystem::path candidate = root / std::filesystem::path(resourcePath);
        std::error_code ec;
        // With an error code the check returns false instead of throwing, so an unreadable
        // candidate just moves the search to the next root.
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        // The text of the path stays inside; a symbolic link on the way may not.
        std::error_code rootError;
        const std::filesystem::path real = std::filesystem::canonical(candidate, ec);
        // The root is made canonical too, otherwise a root that is itself reached through a link
        // would never match its own files.
        const std::filesystem::path realRoot = std::filesystem::canonical(root, rootError);
        if (!ec && !rootError && IsInside(real, realRoot)) return real;
        Log::Error("Resources: refused path \"{}\": it leads out of the content folder '{}'", resourcePath,
                   root.string());
        // A file that leads out ends the search; later roots are not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ContentPaths::ReadBytes(std::string_view resourcePath) {
    auto file = Resolve(resourcePath);
    if (!file) {
        // An unsafe path was already logged by Resolve.
        if (IsSafe(resourcePath)) Log::Warning("Resources: no file for \"{}\"", resourcePath);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot open \"{}\"", file->string());
        return std::nullopt;
    }
    // Stream buffer iterators copy raw bytes without skipping whitespace. An empty file gives an
    // empty vector, not nullopt.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> ContentPaths::ReadText(std::string_view resourcePath) {
    auto bytes = ReadBytes(resourcePath);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine

// Resource paths: whatever the text, a resolved file lies inside the content folder, also
// through the symbolic links the folder holds.
#include <fstream>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "engine/core/ContentPaths.h"

namespace {

// Lays out the content folder once per process and registers it as the only root, so it must run
// before anything is resolved.
const std::filesystem::path& ContentRoot() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path content = fuzzing::ScratchFolder() / "content";
        const std::filesystem::path outside = fuzzing::ScratchFolder() / "outside";
        std::filesystem::create_directories(content / "Texts");
        std::filesystem::create_directories(outside);
        std::ofstream(content / "Texts" / "a.txt") << "a";
        std::ofstream(outside / "secret.txt") << "secret";
        std::error_code error;
        // Two links lead out of the content folder and alias.txt stays inside it. Their errors are
        // ignored, so the target still runs where links cannot be made.
        std::filesystem::create_symlink(outside / "secret.txt", content / "Texts" / "leak.txt", error);
        std::filesystem::create_directory_symlink(outside, content / "away", error);
        std::filesystem::create_symlink("a.txt", content / "Texts" / "alias.txt", error);
        engine::ContentPaths::SetRoots({content});
        // Canonical, because it is compared with a canonical file path; a link above the scratch
        // folder would otherwise make the prefixes differ.
        return std::filesystem::canonical(content);
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const std::filesystem::path& root = ContentRoot();
    const std::string_view path = fuzzing::AsText(data, size);
    const bool safe = engine::ContentPaths::IsSafe(path);
    const std::optional<std::filesystem::path> file = engine::ContentPaths::Resolve(path);
    if (!file) return 0;
    // This holds one way only: a safe path may still resolve to nothing, which returned above.
    fuzzing::Require(safe, "only safe paths resolve");
    const std::string text = std::filesystem::canonical(*file).string();
    // The added slash stops a sibling such as "content2" from passing as a prefix match.
    fuzzing::Require(text.rfind(root.string() + "/", 0) == 0,
                     "a resolved file lies inside the content folder");
    return 0;
}

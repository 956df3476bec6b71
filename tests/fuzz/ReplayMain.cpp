// The standalone driver: runs the fuzz target once per file, so the seed corpus and every
// input that once failed replay in a plain build, under the project's own compiler.
//   fuzz_<name> [--suffix=.png,.json] PATH...
// A directory is searched recursively; --suffix keeps only files with one of the given
// endings in the directories after it (an empty --suffix= keeps every file again).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace {

std::vector<std::string> SplitSuffixes(std::string_view list) {
    std::vector<std::string> suffixes;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        suffixes.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return suffixes;
}

bool Matches(const std::filesystem::path& file, const std::vector<std::string>& suffixes) {
    if (suffixes.empty()) return true;
    const std::string name = file.filename().string();
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [&](const std::string& suffix) { return name.ends_with(suffix); });
}

int Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> suffixes;
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--suffix=")) {
            suffixes = SplitSuffixes(arg.substr(9));
            continue;
        }
        const std::filesystem::path path(arg);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            Replay(path);
            ++replayed;
            continue;
        }
        if (!std::filesystem::is_directory(path, error)) {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 2;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
            if (entry.is_regular_file(error) && Matches(entry.path(), suffixes))
                files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            Replay(file);
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}

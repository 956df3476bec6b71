// A file's MD5, hashed once: later asks stat the file and reuse the hash while its size,
// modification time and inode are unchanged. A cached video is checked every time a card
// prepares it, and hashing megabytes on the main thread would cost a frame.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Orbivo {

class VerifiedFiles {
public:
    // The file's MD5, or empty when it is not a readable regular file.
    std::string Md5(const std::string& path);
    // Whether the file is a regular file with exactly this MD5.
    bool Matches(const std::string& path, const std::string& md5) { return !md5.empty() && Md5(path) == md5; }
    void Forget(const std::string& path) { m_entries.erase(path); }
    void Clear() { m_entries.clear(); }
    [[nodiscard]] int Hashes() const { return m_hashes; }

private:
    struct Entry {
        int64_t size = 0;
        int64_t modifiedNs = 0;
        uint64_t inode = 0;
        std::string md5;
    };
    std::unordered_map<std::string, Entry> m_entries;
    int m_hashes = 0;
};

}  // namespace Orbivo

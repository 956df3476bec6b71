/*
 * Compares a file's current size, time and inode with the stored entry before hashing. A path that
 * cannot be examined or hashed loses its entry.
 */
#include "promo/video/VerifiedFiles.h"

#include <sys/stat.h>

#include "promo/util/Utils.h"

namespace Orbivo {

std::string VerifiedFiles::Md5(const std::string& path) {
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
        m_entries.erase(path);
        return {};
    }
    const int64_t modified =
        static_cast<int64_t>(facts.st_mtim.tv_sec) * 1'000'000'000 + facts.st_mtim.tv_nsec;
    const auto found = m_entries.find(path);
    if (found != m_entries.end() && found->second.size == facts.st_size &&
        found->second.modifiedNs == modified && found->second.inode == facts.st_ino) {
        return found->second.md5;
    }
    ++m_hashes;
    std::string md5 = Util::Utils::CalculateMD5Hash(path);
    if (md5.empty()) {
        m_entries.erase(path);
        return {};
    }
    // The facts were read before hashing, so a write during the hash that moves the modification
    // time makes the next ask hash again.
    m_entries[path] = Entry{facts.st_size, modified, facts.st_ino, md5};
    return md5;
}

}  // namespace Orbivo

// The one FreeType library handle, shared by every font and freed after the last of them.
#pragma once

#include <memory>

struct FT_LibraryRec_;

namespace engine::detail {

class FreeTypeLibrary {
public:
    FreeTypeLibrary();
    ~FreeTypeLibrary();
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;

    // Null (after a log line) when FreeType cannot start.
    [[nodiscard]] static std::shared_ptr<FreeTypeLibrary> Get();
    [[nodiscard]] FT_LibraryRec_* GetHandle() const { return m_handle; }

private:
    FT_LibraryRec_* m_handle = nullptr;
};

}  // namespace engine::detail

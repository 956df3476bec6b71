// FreeType start-up and shutdown. Fonts hold a shared reference, so the library outlives
// every face even when fonts are released during static destruction.
#include "engine/render/detail/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace engine::detail {

FreeTypeLibrary::FreeTypeLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::Error("Fonts: FreeType could not start; text will not be drawn");
        return;
    }
    m_handle = library;
}

FreeTypeLibrary::~FreeTypeLibrary() {
    if (m_handle != nullptr) FT_Done_FreeType(m_handle);
}

std::shared_ptr<FreeTypeLibrary> FreeTypeLibrary::Get() {
    static std::weak_ptr<FreeTypeLibrary> shared;
    std::shared_ptr<FreeTypeLibrary> library = shared.lock();
    if (!library) {
        library = std::make_shared<FreeTypeLibrary>();
        if (library->GetHandle() == nullptr) return nullptr;
        shared = library;
    }
    return library;
}

}  // namespace engine::detail

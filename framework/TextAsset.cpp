// Text assets read through Resources, which keeps paths inside the content folders.
#include "framework/TextAsset.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::shared_ptr<const TextAsset> TextAsset::Load(std::string_view path) {
    std::optional<std::vector<uint8_t>> bytes = engine::Resources::LoadBytes(path);
    if (!bytes) {
        engine::Log::Warning("[tq] no text asset at \"{}\"", path);
        return nullptr;
    }
    return std::make_shared<const TextAsset>(std::filesystem::path(path).stem().string(), std::move(*bytes));
}

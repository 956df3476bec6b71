// Packed configuration tables as the game loads them: any bytes load rows or are refused
// with a log line, read as a table of text keys and as one of integer keys.
#include <fstream>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "engine/core/ContentPaths.h"
#include "framework/config/Role_RoleData.h"
#include "framework/config/Weapon_WeaponData.h"

namespace {

template <typename Model>
void Load(const std::filesystem::path& root, const char* file, const uint8_t* data, size_t size) {
    const std::filesystem::path path = root / "PackFolder" / "ZData" / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Model model;
    for (const auto& row : model.GetAllElement()) fuzzing::Require(row != nullptr, "every row is there");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    static const std::filesystem::path root = [] {
        engine::ContentPaths::SetRoots({fuzzing::ScratchFolder()});
        return fuzzing::ScratchFolder();
    }();
    Load<LocalModels::ModelImpl::Role_RoleDataModelImpl>(root, "Role_RoleData", data, size);
    Load<LocalModels::ModelImpl::Weapon_WeaponDataModelImpl>(root, "Weapon_WeaponData", data, size);
    return 0;
}

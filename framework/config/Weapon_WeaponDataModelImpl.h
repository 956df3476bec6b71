// Loader of the Weapon_WeaponData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Weapon_WeaponData.h"

namespace LocalModels::ModelImpl {

class Weapon_WeaponDataModelImpl final : public LocalModel<Bean::Weapon_WeaponData, std::string> {
public:
    // Reads the whole table file.
    Weapon_WeaponDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Weapon_WeaponData> GetBuilder() const override;
    [[nodiscard]] std::string GetBeanKey(const Bean::Weapon_WeaponData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl

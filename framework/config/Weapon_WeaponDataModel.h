// The Weapon_WeaponData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Weapon_WeaponDataModelImpl.h"

namespace LocalModels::Model {

class Weapon_WeaponDataModel {
public:
    // Reads the whole table file.
    Weapon_WeaponDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Weapon_WeaponData* GetElementById(std::string_view id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Weapon_WeaponDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::Weapon_WeaponDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model

/*
 * Counts the weapon rows with an even number of shot ports; the checker's main adds the result to
 * its problems, so one such row fails the run.
 */
#include "tools/content_checker/WeaponRows.h"

#include <cstdio>

#include "framework/DataManager.h"
#include "framework/config/LocalModelManager.h"

int CheckWeaponRows() {
    int refused = 0;
    const auto& rows =
        DataManager::Instance().localDataManager.GetWeapon_WeaponDataModelInstance().GetAllElements();
    for (const auto& row : rows) {
        // Zero is even too, hence the lower bound: 0 and 3 pass, 2 and 4 are refused.
        if (row->ShotPortCount >= 1 && row->ShotPortCount % 2 == 0) {
            std::printf("Weapon_WeaponData row %s: ShotPortCount %d is even; such a weapon fires nothing\n",
                        row->ID.c_str(), row->ShotPortCount);
            ++refused;
        }
    }
    return refused;
}

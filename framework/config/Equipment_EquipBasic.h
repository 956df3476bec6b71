// Row type of the configuration table Equipment_EquipBasic.
// A base item that the quality variants share.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Equipment_EquipBasic : public LocalBean {
public:
    static constexpr const char* data_file = "Equipment_EquipBasic";

    int32_t ID = 0;              // base item id (key)
    int32_t typeID = 0;          // wear slot: 1 weapon, 2 clothes, 3 hat, 4 shoes
    std::string modelName;       // hero model part shown while worn (two names joined by ";" for two hands)
    std::string PrefablName;     // effect template under "Prefabs/Effect/" of a dropped item
    std::string name;            // display name
    std::string desc;            // description
    std::string icon;            // sprite name under "Textures/ui/"
    std::string ControllerName;  // animator controller under "Controller/" while worn; empty for none
    std::string WeaponId;        // for a weapon: the Weapon_WeaponData key the player's weapon becomes

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean

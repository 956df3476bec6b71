// The configuration-table manager: one model per table, each made (and its whole file
// read) on its first request and kept, unchanged, for the life of the manager.
// The game reaches it as DataManager::Instance().localDataManager. Main thread only.
// The language texts read the language file through their own
// LocalModels::Model::Language_ComparisonTableModel, not through this manager.
#pragma once

#include <memory>

#include "framework/config/Attribute_AttributeData.h"
#include "framework/config/Attribute_AttributeName.h"
#include "framework/config/Role_RoleData.h"
#include "framework/config/Weapon_WeaponData.h"
#include "framework/config/Skill_SkillData.h"
#include "framework/config/SkillBehavior_SkillBehaviorData.h"
#include "framework/config/Equipment_EquipBasic.h"
#include "framework/config/Equipment_EquipConfig.h"
#include "framework/config/Equipment_EquipUpgradeCost.h"
#include "framework/config/Drop_DropBoss.h"
#include "framework/config/Drop_DropEquipment.h"
#include "framework/config/Z_Map_mapData.h"
#include "framework/config/ShoppingMall_BoxData.h"
#include "framework/config/Result_Reward_Data.h"
#include "framework/config/Language_ComparisonTableModel.h"
#include "framework/config/Z_Audio_audioData.h"
#include "framework/config/Effect_EffectData.h"

// Owns the game's table models and defers each load until a caller needs that table. A getter
// passes its own member to Loaded, which takes the model type from the pointer, fills it if empty
// and returns the object behind it. These pointers are the whole state of the class and nothing
// here resets them, so a model reference stays valid until the manager is destroyed. As unique_ptr
// members they also make the manager impossible to copy, so two managers cannot end up owning the
// same model.
class LocalModelManager {
public:
    // Not const, because a call may fill the member; code holding a const manager cannot request a
    // table.
    [[nodiscard]] LocalModels::Model::Attribute_AttributeDataModel&
    GetAttribute_AttributeDataModelInstance() {
        // The member's type selects the model that Loaded builds, so it has to agree with the
        // return type above.
        return Loaded(Attribute_AttributeDataModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Attribute_AttributeNameModel&
    GetAttribute_AttributeNameModelInstance() {
        return Loaded(Attribute_AttributeNameModelInstance);
    }
    // A call made only to load the table early needs its result cast to void, since ignoring a
    // nodiscard value draws a warning.
    [[nodiscard]] LocalModels::Model::Role_RoleDataModel& GetRole_RoleDataModelInstance() {
        return Loaded(Role_RoleDataModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Weapon_WeaponDataModel& GetWeapon_WeaponDataModelInstance() {
        return Loaded(Weapon_WeaponDataModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Skill_SkillDataModel& GetSkill_SkillDataModelInstance() {
        return Loaded(Skill_SkillDataModelInstance);
    }
    [[nodiscard]] LocalModels::Model::SkillBehavior_SkillBehaviorDataModel&
    GetSkillBehavior_SkillBehaviorDataModelInstance() {
        return Loaded(SkillBehavior_SkillBehaviorDataModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Equipment_EquipBasicModel& GetEquipment_EquipBasicModelInstance() {
        return Loaded(Equipment_EquipBasicModelInstance);
    }
    // The model reference needs no null check, but the rows do: GetElementById gives null for an
    // unknown ID.
    [[nodiscard]] LocalModels::Model::Equipment_EquipConfigModel& GetEquipment_EquipConfigModelInstance() {
        return Loaded(Equipment_EquipConfigModelInstance);
    }
    // A level without a row gives a null row, not a cost of zero, so callers must check before
    // reading the gold.
    [[nodiscard]] LocalModels::Model::Equipment_EquipUpgradeCostModel&
    GetEquipment_EquipUpgradeCostModelInstance() {
        return Loaded(Equipment_EquipUpgradeCostModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Drop_DropBossModel& GetDrop_DropBossModelInstance() {
        return Loaded(Drop_DropBossModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Drop_DropEquipmentModel& GetDrop_DropEquipmentModelInstance() {
        return Loaded(Drop_DropEquipmentModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Z_Map_mapDataModel& GetZ_Map_mapDataModelInstance() {
        return Loaded(Z_Map_mapDataModelInstance);
    }
    [[nodiscard]] LocalModels::Model::ShoppingMall_BoxDataModel& GetShoppingMall_BoxDataModelInstance() {
        return Loaded(ShoppingMall_BoxDataModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Result_Reward_DataModel& GetResult_Reward_DataModelInstance() {
        return Loaded(Result_Reward_DataModelInstance);
    }
    // The rows are of type Language_ComparisonTable, not a Z_ type of their own:
    // Language_ComparisonTableModel.h pairs this model name with that row type.
    [[nodiscard]] LocalModels::Model::Z_Language_ComparisonTableModel&
    GetZ_Language_ComparisonTableModelInstance() {
        return Loaded(Z_Language_ComparisonTableModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Z_Audio_audioDataModel& GetZ_Audio_audioDataModelInstance() {
        return Loaded(Z_Audio_audioDataModelInstance);
    }
    [[nodiscard]] LocalModels::Model::Effect_EffectDataModel& GetEffect_EffectDataModelInstance() {
        return Loaded(Effect_EffectDataModelInstance);
    }

private:
    // The model in `instance`, made (and its file read) when there is none yet.
    template <typename Model>
    static Model& Loaded(std::unique_ptr<Model>& instance) {
        // The pointer is taken by reference so that the new model lands in the manager's member
        // and is found again by the next call.
        if (!instance) instance = std::make_unique<Model>();
        return *instance;
    }

    // The pointers start out null, so constructing the manager reads no table file.
    std::unique_ptr<LocalModels::Model::Attribute_AttributeDataModel> Attribute_AttributeDataModelInstance;
    std::unique_ptr<LocalModels::Model::Attribute_AttributeNameModel> Attribute_AttributeNameModelInstance;
    std::unique_ptr<LocalModels::Model::Role_RoleDataModel> Role_RoleDataModelInstance;
    std::unique_ptr<LocalModels::Model::Weapon_WeaponDataModel> Weapon_WeaponDataModelInstance;
    std::unique_ptr<LocalModels::Model::Skill_SkillDataModel> Skill_SkillDataModelInstance;
    std::unique_ptr<LocalModels::Model::SkillBehavior_SkillBehaviorDataModel>
        SkillBehavior_SkillBehaviorDataModelInstance;
    std::unique_ptr<LocalModels::Model::Equipment_EquipBasicModel> Equipment_EquipBasicModelInstance;
    // Owns the whole chain: the model holds its loader, and the loader holds the rows and the map
    // pointing at them. Row pointers from lookups therefore die with this member.
    std::unique_ptr<LocalModels::Model::Equipment_EquipConfigModel> Equipment_EquipConfigModelInstance;
    std::unique_ptr<LocalModels::Model::Equipment_EquipUpgradeCostModel>
        Equipment_EquipUpgradeCostModelInstance;
    std::unique_ptr<LocalModels::Model::Drop_DropBossModel> Drop_DropBossModelInstance;
    std::unique_ptr<LocalModels::Model::Drop_DropEquipmentModel> Drop_DropEquipmentModelInstance;
    std::unique_ptr<LocalModels::Model::Z_Map_mapDataModel> Z_Map_mapDataModelInstance;
    std::unique_ptr<LocalModels::Model::ShoppingMall_BoxDataModel> ShoppingMall_BoxDataModelInstance;
    std::unique_ptr<LocalModels::Model::Result_Reward_DataModel> Result_Reward_DataModelInstance;
    std::unique_ptr<LocalModels::Model::Z_Language_ComparisonTableModel>
        Z_Language_ComparisonTableModelInstance;
    std::unique_ptr<LocalModels::Model::Z_Audio_audioDataModel> Z_Audio_audioDataModelInstance;
    // A further table needs a pointer here, a getter above and its header included; Loaded is
    // private, so without a getter the pointer would stay null.
    std::unique_ptr<LocalModels::Model::Effect_EffectDataModel> Effect_EffectDataModelInstance;
};

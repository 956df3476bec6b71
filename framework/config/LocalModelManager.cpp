// Lazy creation of the table models.
#include "framework/config/LocalModelManager.h"

// Hands out the table models, building each on its first request and returning the same object
// afterwards. An empty member pointer means that the table has not been requested yet, and a
// filled one is not replaced here. The getters do not call one another, so tables load
// independently, in whatever order callers ask for them. The test and the assignment are not
// synchronised, so two threads making a first request together could both build a model.
LocalModels::Model::Attribute_AttributeDataModel&
LocalModelManager::GetAttribute_AttributeDataModelInstance() {
    if (!Attribute_AttributeDataModelInstance)
        Attribute_AttributeDataModelInstance =
            std::make_unique<LocalModels::Model::Attribute_AttributeDataModel>();
    // The member owns the object, so callers may keep this reference for as long as the manager
    // lives, but must not delete through it.
    return *Attribute_AttributeDataModelInstance;
}

LocalModels::Model::Attribute_AttributeNameModel&
LocalModelManager::GetAttribute_AttributeNameModelInstance() {
    // The member is assigned only after construction succeeds. If the constructor throws, it stays
    // empty and the next request tries again.
    if (!Attribute_AttributeNameModelInstance)
        Attribute_AttributeNameModelInstance =
            std::make_unique<LocalModels::Model::Attribute_AttributeNameModel>();
    return *Attribute_AttributeNameModelInstance;
}

LocalModels::Model::Role_RoleDataModel& LocalModelManager::GetRole_RoleDataModelInstance() {
    if (!Role_RoleDataModelInstance)
        Role_RoleDataModelInstance = std::make_unique<LocalModels::Model::Role_RoleDataModel>();
    // Can be a reference rather than a pointer, because make_unique either yields an object or
    // throws.
    return *Role_RoleDataModelInstance;
}

// The first caller waits while the model is built; later calls cost one null test.
LocalModels::Model::Weapon_WeaponDataModel& LocalModelManager::GetWeapon_WeaponDataModelInstance() {
    if (!Weapon_WeaponDataModelInstance)
        Weapon_WeaponDataModelInstance = std::make_unique<LocalModels::Model::Weapon_WeaponDataModel>();
    return *Weapon_WeaponDataModelInstance;
}

LocalModels::Model::Skill_SkillDataModel& LocalModelManager::GetSkill_SkillDataModelInstance() {
    if (!Skill_SkillDataModelInstance)
        Skill_SkillDataModelInstance = std::make_unique<LocalModels::Model::Skill_SkillDataModel>();
    return *Skill_SkillDataModelInstance;
}

LocalModels::Model::SkillBehavior_SkillBehaviorDataModel&
LocalModelManager::GetSkillBehavior_SkillBehaviorDataModelInstance() {
    if (!SkillBehavior_SkillBehaviorDataModelInstance)
        SkillBehavior_SkillBehaviorDataModelInstance =
            std::make_unique<LocalModels::Model::SkillBehavior_SkillBehaviorDataModel>();
    return *SkillBehavior_SkillBehaviorDataModelInstance;
}

// Does not load Equipment_EquipConfig along with it, although the basicID column there refers to
// rows of this table.
LocalModels::Model::Equipment_EquipBasicModel& LocalModelManager::GetEquipment_EquipBasicModelInstance() {
    if (!Equipment_EquipBasicModelInstance)
        Equipment_EquipBasicModelInstance = std::make_unique<LocalModels::Model::Equipment_EquipBasicModel>();
    return *Equipment_EquipBasicModelInstance;
}

LocalModels::Model::Equipment_EquipConfigModel& LocalModelManager::GetEquipment_EquipConfigModelInstance() {
    // Building this model runs its loader's constructor, so the rows and the key map are complete
    // before the reference goes out. A missing or damaged file still leaves a model here, so later
    // requests do not read the file again.
    if (!Equipment_EquipConfigModelInstance)
        Equipment_EquipConfigModelInstance =
            std::make_unique<LocalModels::Model::Equipment_EquipConfigModel>();
    return *Equipment_EquipConfigModelInstance;
}

// Rows of this table are found by an item's current level, not by an equipment ID; both are
// int32_t, so the compiler cannot catch a mix-up.
LocalModels::Model::Equipment_EquipUpgradeCostModel&
LocalModelManager::GetEquipment_EquipUpgradeCostModelInstance() {
    if (!Equipment_EquipUpgradeCostModelInstance)
        Equipment_EquipUpgradeCostModelInstance =
            std::make_unique<LocalModels::Model::Equipment_EquipUpgradeCostModel>();
    return *Equipment_EquipUpgradeCostModelInstance;
}

LocalModels::Model::Drop_DropBossModel& LocalModelManager::GetDrop_DropBossModelInstance() {
    // Tests whether the model exists, not whether it holds rows, so an empty table is no reason to
    // build it again.
    if (!Drop_DropBossModelInstance)
        Drop_DropBossModelInstance = std::make_unique<LocalModels::Model::Drop_DropBossModel>();
    return *Drop_DropBossModelInstance;
}

LocalModels::Model::Drop_DropEquipmentModel& LocalModelManager::GetDrop_DropEquipmentModelInstance() {
    if (!Drop_DropEquipmentModelInstance)
        Drop_DropEquipmentModelInstance = std::make_unique<LocalModels::Model::Drop_DropEquipmentModel>();
    return *Drop_DropEquipmentModelInstance;
}

LocalModels::Model::Z_Map_mapDataModel& LocalModelManager::GetZ_Map_mapDataModelInstance() {
    if (!Z_Map_mapDataModelInstance)
        Z_Map_mapDataModelInstance = std::make_unique<LocalModels::Model::Z_Map_mapDataModel>();
    return *Z_Map_mapDataModelInstance;
}

LocalModels::Model::ShoppingMall_BoxDataModel& LocalModelManager::GetShoppingMall_BoxDataModelInstance() {
    if (!ShoppingMall_BoxDataModelInstance)
        ShoppingMall_BoxDataModelInstance = std::make_unique<LocalModels::Model::ShoppingMall_BoxDataModel>();
    return *ShoppingMall_BoxDataModelInstance;
}

LocalModels::Model::Result_Reward_DataModel& LocalModelManager::GetResult_Reward_DataModelInstance() {
    if (!Result_Reward_DataModelInstance)
        Result_Reward_DataModelInstance = std::make_unique<LocalModels::Model::Result_Reward_DataModel>();
    return *Result_Reward_DataModelInstance;
}

// Builds a model separate from Language_ComparisonTableModel, so using both keeps the language
// rows in memory twice.
LocalModels::Model::Z_Language_ComparisonTableModel&
LocalModelManager::GetZ_Language_ComparisonTableModelInstance() {
    if (!Z_Language_ComparisonTableModelInstance)
        Z_Language_ComparisonTableModelInstance =
            std::make_unique<LocalModels::Model::Z_Language_ComparisonTableModel>();
    return *Z_Language_ComparisonTableModelInstance;
}

LocalModels::Model::Z_Audio_audioDataModel& LocalModelManager::GetZ_Audio_audioDataModelInstance() {
    if (!Z_Audio_audioDataModelInstance)
        Z_Audio_audioDataModelInstance = std::make_unique<LocalModels::Model::Z_Audio_audioDataModel>();
    return *Z_Audio_audioDataModelInstance;
}

LocalModels::Model::Effect_EffectDataModel& LocalModelManager::GetEffect_EffectDataModelInstance() {
    // The test, the assignment and the return must name the same member. Testing another one could
    // skip the creation and dereference a null pointer.
    if (!Effect_EffectDataModelInstance)
        Effect_EffectDataModelInstance = std::make_unique<LocalModels::Model::Effect_EffectDataModel>();
    return *Effect_EffectDataModelInstance;
}

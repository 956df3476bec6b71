/*
 * Gathers findings about monster data as readable texts, one per fault, so that a single run can
 * list several at once. An empty list means that none of the tests here found anything. The
 * functions only read the row and the prototype and leave it to the caller what to do with the
 * result.
 */
#include "combat/MonsterContentCheck.h"

#include <fmt/format.h>

#include "combat/BossAnimation.h"
#include "combat/OrdinaryMonster.h"
#include "engine/anim/Animator.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "model/RoleInfo.h"

namespace MonsterContentCheck {

std::vector<std::string> BehaviourRowWarnings(const LocalModels::Bean::SkillBehavior_SkillBehaviorData& row) {
    std::vector<std::string> warnings;
    // With StealthType 1, a distance of 0 or -1 gives the warning and 0.5 does not; rows of other
    // stealth types are not tested.
    if (row.StealthType == 1 && row.StealthAppearDistance <= 0.0f)
        warnings.push_back(
            fmt::format("SkillBehavior_SkillBehaviorData row {}: stealth without a reappear distance ({}) is "
                        "played as no stealth",
                        row.ID, row.StealthAppearDistance));
    return warnings;
}

std::vector<std::string> TemplateProblems(const LocalModels::Bean::Role_RoleData& role,
                                          const engine::GameObject* prototype) {
    std::vector<std::string> problems;
    const std::string where = fmt::format("Role_RoleData row {} ({})", role.ID, role.PrefabPath);
    // The later tests all search the prototype, so without one this is the only problem listed.
    if (prototype == nullptr) {
        problems.push_back(where + ": the template does not load");
        return problems;
    }
    auto need = [&](bool present, const char* what) {
        if (!present) problems.push_back(fmt::format("{}: no {}", where, what));
    };
    const engine::Transform* root = prototype->GetTransform();
    need(prototype->GetComponent<OrdinaryMonster>() != nullptr, "OrdinaryMonster");
    need(prototype->GetComponent<engine::Collider>() != nullptr, "collider for the hits");
    const auto* tree = prototype->GetComponent<engine::BehaviourTreeComponent>();
    // A tree component whose graph is null counts as missing too.
    need(tree != nullptr && !tree->graph.json.is_null(), "behaviour tree");
    const engine::Transform* sprite = root->Find(BaseAbillityContainer::kSpriteChild);
    // A missing child and a child without an animator give the same text; the null test has to
    // come first.
    need(sprite != nullptr && sprite->GetGameObject()->GetComponent<engine::Animator>() != nullptr,
         "\"sprite\" child with an animator");
    need(root->Find(OrdinaryMonster::kAttackedPoint) != nullptr, "\"point_Attacked\" child");
    need(root->Find("Gun/Muzzle") != nullptr, "\"Gun/Muzzle\" child");
    if (role.Type == static_cast<int32_t>(ROLEINFO_TYPE::BOSS))
        need(prototype->GetComponentInChildren<BossAnimation>(true) != nullptr, "boss entrance");
    return problems;
}

}  // namespace MonsterContentCheck

#include "combat/EnemySkillInfo.h"

#include "combat/BaseAbillityContainer.h"
#include "framework/DataManager.h"
#include "framework/config/LocalModelManager.h"

EnemySkillInfo::EnemySkillInfo(std::string id, const std::shared_ptr<::RoleInfo>& roleInfo,
                               BaseAbillityContainer* selfAbillityContainer,
                               BaseAbillityContainer* targetAbillityContainer)
    : SkillInfo(std::move(id), roleInfo),
      SelfAbillityContainer(selfAbillityContainer),
      TargetAbillityContainer(targetAbillityContainer) {
    if (selfAbillityContainer != nullptr) StandByBehaviors();
}

// A copy starts without behaviours: they belong to the monster's life, not to the data.
EnemySkillInfo::EnemySkillInfo(const EnemySkillInfo& other)
    : SkillInfo(other),
      SelfAbillityContainer(other.SelfAbillityContainer),
      TargetAbillityContainer(other.TargetAbillityContainer) {}

void EnemySkillInfo::ApplySkillBehavior() {
    BaseAbillityContainer* self = SelfAbillityContainer.Get();
    if (SkillBehaviorIds().empty() || self == nullptr) return;
    self->ResetAllAbillity();
    if (_skillBehaviors.empty()) StandByBehaviors();
    bool started = false;
    for (const std::string& id : SkillBehaviorIds()) {
        if (id.empty()) continue;
        SkillBehavior* running = Reusable(id);
        if (running == nullptr) running = Make(id);
        running->Apply();
        started = started || running->HasRow();
    }
    // Nothing runs (every row missing): the abilities must not wait for a completion.
    if (!started) OnSkillBehaviorCompleted();
}

SkillBehavior* EnemySkillInfo::Make(const std::string& id) {
    _skillBehaviors.push_back(std::make_unique<SkillBehavior>(id, SelfAbillityContainer.Get(),
                                                              TargetAbillityContainer.Get(),
                                                              [this] { OnSkillBehaviorCompleted(); }));
    return _skillBehaviors.back().get();
}

void EnemySkillInfo::StandByBehaviors() {
    // Made when the monster is placed rather than at its first use, mid-battle: two of each
    // behaviour that has a row, since a tree may use the skill again while its behaviours
    // still run (its wait shorter than a dash and its clip).
    const auto& rows =
        DataManager::Instance().localDataManager.GetSkillBehavior_SkillBehaviorDataModelInstance();
    _skillBehaviors.reserve(SkillBehaviorIds().size() * 2);
    for (const std::string& id : SkillBehaviorIds()) {
        if (id.empty() || rows.GetElementById(id) == nullptr) continue;
        Make(id)->StandBy();
        Make(id)->StandBy();
    }
}

SkillBehavior* EnemySkillInfo::Reusable(const std::string& id) const {
    // A completed behaviour of that id is played again rather than a new one made, so a
    // monster that uses its skill all level long keeps a list of fixed length.
    for (const auto& behavior : _skillBehaviors) {
        if (behavior->Id() == id && behavior->IsComplete() && behavior->HasRow()) return behavior.get();
    }
    return nullptr;
}

void EnemySkillInfo::OnSkillBehaviorCompleted() {
    for (const auto& behavior : _skillBehaviors)
        if (!behavior->IsComplete()) return;
    BaseAbillityContainer* self = SelfAbillityContainer.Get();
    if (self == nullptr) return;
    // Resuming may change the list of abilities: walk it by index.
    const auto& abilities = self->GetAllAbillity();
    for (size_t i = 0; i < abilities.size(); ++i) abilities[i]->Action();
}

void EnemySkillInfo::AllSkillStop() {
    for (const auto& behavior : _skillBehaviors) behavior->Stop();
}

std::shared_ptr<IRoleSkill> EnemySkillInfo::Clone(DeepCloneContext& context) const {
    auto copy = context.Remember(this, std::shared_ptr<EnemySkillInfo>(new EnemySkillInfo(*this)));
    CloneRole(*copy, context);
    return copy;
}

#include "combat/EnemySkillInfo.h"

#include "combat/BaseAbillityContainer.h"

EnemySkillInfo::EnemySkillInfo(std::string id, const std::shared_ptr<::RoleInfo>& roleInfo,
                               BaseAbillityContainer* selfAbillityContainer,
                               BaseAbillityContainer* targetAbillityContainer)
    : SkillInfo(std::move(id), roleInfo),
      SelfAbillityContainer(selfAbillityContainer),
      TargetAbillityContainer(targetAbillityContainer) {}

// A copy starts without behaviours: they belong to the monster's life, not to the data.
EnemySkillInfo::EnemySkillInfo(const EnemySkillInfo& other)
    : SkillInfo(other),
      SelfAbillityContainer(other.SelfAbillityContainer),
      TargetAbillityContainer(other.TargetAbillityContainer) {}

void EnemySkillInfo::ApplySkillBehavior() {
    BaseAbillityContainer* self = SelfAbillityContainer.Get();
    if (SkillBehaviorIds().empty() || self == nullptr) return;
    self->ResetAllAbillity();
    const bool firstUse = _skillBehaviors.empty();
    if (firstUse) _skillBehaviors.reserve(SkillBehaviorIds().size() * 2);
    bool started = false;
    for (const std::string& id : SkillBehaviorIds()) {
        if (id.empty()) continue;
        SkillBehavior* running = Reusable(id);
        if (running == nullptr) running = Make(id);
        running->Apply();
        started = started || running->HasRow();
    }
    // A tree may apply the skill again while its behaviours still run (its wait shorter
    // than a dash and its clip): one spare of each, made with the first, serves that
    // without making one mid-battle.
    if (firstUse) {
        for (const std::string& id : SkillBehaviorIds()) {
            const SkillBehavior* made = Reusable(id) == nullptr ? Find(id) : nullptr;
            if (made != nullptr && made->HasRow()) Make(id)->StandBy();
        }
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

const SkillBehavior* EnemySkillInfo::Find(const std::string& id) const {
    for (const auto& behavior : _skillBehaviors) {
        if (behavior->Id() == id) return behavior.get();
    }
    return nullptr;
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

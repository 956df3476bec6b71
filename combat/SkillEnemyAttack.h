// The monster volley (skill 2): bullets tagged "Enemy_bullet".
#pragma once

#include "combat/BaseSkill.h"

class SkillEnemyAttack : public BaseSkill {
public:
    void Init() override;
    void Action() override { ApplyBullets(); }
    void SetBulletAttribute(BaseBullet& bullet) override;

protected:
    [[nodiscard]] std::string_view BulletTag() const override;
};

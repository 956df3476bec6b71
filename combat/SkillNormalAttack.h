// The hero's volley (skill 1): bullets tagged "Player_bullet", then "enemy_change_position"
// and the "Hit" effect at the shot port, also when nothing left.
#pragma once

#include "combat/BaseSkill.h"

class SkillNormalAttack : public BaseSkill {
public:
    static constexpr const char* kShotEffect = "Hit";
    static constexpr float kShotEffectLife = 1.0f;

    void Init() override;
    void Action() override;
    void SetBulletAttribute(BaseBullet& bullet) override;

protected:
    [[nodiscard]] std::string_view BulletTag() const override;
};

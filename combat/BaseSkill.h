// An attack skill: turns one fire request of an actor into a volley laid out from the
// numbers of the actor's weapon — fan directions (shot ports), parallel columns per
// direction, bullets one after another per column on game-time timers. Skills are plain
// pooled objects handed out by SkillFactory.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "framework/IDispose.h"

namespace engine {
class Transform;
}
class AbillityBattlle;
class BaseAbillityContainer;
class BaseBullet;
class RoleInfo;
class WeaponInfo;

class BaseSkill : public IDispose {
public:
    // What a bullet of a volley needs after the call that laid it out: the shooter's role
    // and weapon (shared, so they outlive a reset or a skill dropped meanwhile), the
    // shooter's object (followed by handle: a bullet whose shooter is gone is skipped) and
    // the side's tag.
    struct VolleyShot {
        std::shared_ptr<::RoleInfo> role;
        std::shared_ptr<::WeaponInfo> weapon;
        engine::Handle<engine::Transform> owner;
        std::string_view bulletTag;
    };

    static constexpr const char* kShotPortError = "武器id:{}的字段ShotPortCount配置错误";

    ~BaseSkill() override = default;

    [[nodiscard]] int32_t skillId() const { return _skillId; }
    void SetOwner(AbillityBattlle* battle) { Battle = battle; }
    void SetOwner(BaseAbillityContainer* abillity);

    // The role of Battle's owner, else of Abillity, else none.
    [[nodiscard]] std::shared_ptr<::RoleInfo> RoleInfo() const;
    // The object of Battle's owner, else of Abillity, else none.
    [[nodiscard]] engine::Transform* ThisTransform() const;

    // Clean-up before the object is handed back; nothing in the base.
    void Dispose() override {}
    virtual void Init() {}
    // Fires one volley.
    virtual void Action() {}
    virtual void Reset() {}
    virtual void SetBulletAttribute(BaseBullet& bullet) { (void)bullet; }

    // The current shot port's position; the owner's (with a warning) when the weapon has
    // no shot port.
    [[nodiscard]] engine::Vector3 GetShotPortSrcPos() const;
    // Lays out and fires the volley.
    void ApplyBullets();
    // Makes and launches one bullet from bulletSrcPos along bulletDirection (flattened).
    void ApplyBullet(const std::shared_ptr<::WeaponInfo>& weaponInfo, engine::Vector3 bulletSrcPos,
                     engine::Vector3 bulletDirection);

    // Dispose, then the object goes back to the skill pool under its id.
    static void DisposeOwned(std::unique_ptr<BaseSkill> skill);

    // The crit draw 0..99 of a generator seeded with `seed`.
    [[nodiscard]] static int CritDraw(uint32_t seed);
    [[nodiscard]] static uint32_t SystemTickCount();
    using TickSource = uint32_t (*)();
    // The millisecond tick count that seeds each bullet's crit draw; tests may replace it.
    static inline engine::ContextField<TickSource> TickCount{&BaseSkill::SystemTickCount};

    AbillityBattlle* Battle = nullptr;               // the battle ability holding the skill
    engine::Handle<BaseAbillityContainer> Abillity;  // an actor using the skill directly

protected:
    // The tag of the side the skill's bullets belong to; none in the base.
    [[nodiscard]] virtual std::string_view BulletTag() const { return {}; }
    static void TagBullet(BaseBullet& bullet, std::string_view tag);

    int32_t _skillId = 0;

private:
    struct DelayedBullet;  // the callback of a later bullet of a column

    // One bullet of a volley, from the shot record.
    static void FireShot(const VolleyShot& shot, BaseSkill* skill, engine::Vector3 source,
                         engine::Vector3 direction);
    [[nodiscard]] VolleyShot MakeShot() const;
    [[nodiscard]] static engine::Vector3 SafeUnit(engine::Vector3 v);
};

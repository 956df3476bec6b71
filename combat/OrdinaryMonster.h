// Every enemy on the map: a pooled actor taken out by the wave dispatcher, reset and
// registered, moved by its behaviour tree and skills. A hero bullet hurts it (defence,
// the instant-kill roll, knock-back, a floating number); at 0 hit points it dies, reports
// its drops and goes back to the pool 1.3 seconds later. A boss (role type 3) is never
// instant-killed nor knocked back and raises the boss-health event on every hit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "combat/BaseAbillityContainer.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

class BaseBullet;

class OrdinaryMonster : public BaseAbillityContainer {
public:
    static constexpr std::string_view kAttackedPoint = "point_Attacked";
    static constexpr std::string_view kWalkState = "buqiang_walk";
    static constexpr std::string_view kHitEffect = "skill";
    static constexpr std::string_view kBloodName = "UI_Blood_Enemy";
    static constexpr std::string_view kDamageName = "UI_Damage_Enemy";
    static constexpr std::string_view kCritDamageName = "UI_Damage_Enemy_Crit";
    static constexpr std::string_view kHeadshot = "Headshot";
    static constexpr float kDisposeDelay = 1.3f;
    static constexpr float kNumberLife = 1.0f;
    static constexpr float kKnockBack = 0.1f;
    static constexpr float kDeathKnockBack = 0.8f;
    static constexpr int32_t kInstantKillAbovePercent = 70;

    engine::Handle<engine::Transform> point_Attacked;

    [[nodiscard]] bool IsBoss() const;
    // The hit rule for one hero bullet (the trigger contact calls it).
    void OnHitByBullet(BaseBullet& bullet);
    // Whether a hit on a monster with hpBefore of maxHp may roll the instant kill.
    [[nodiscard]] static bool MayInstantKill(int32_t hpBefore, int32_t maxHp);

    void Dispose() override;
    void Reset() override;
    [[nodiscard]] std::string_view GetItemBloodName() const override { return kBloodName; }
    [[nodiscard]] std::string_view GetItemDamageName(bool isCrit) const override {
        return isCrit ? kCritDamageName : kDamageName;
    }
    // The end of the disappear wait after death.
    void DisposeAfterDeath();

protected:
    void Awake() override;
    void LateUpdate() override {}
    std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Die();
};

ENGINE_COMPONENT(OrdinaryMonster, BaseAbillityContainer);
ENGINE_METHODS(OrdinaryMonster, DisposeAfterDeath);

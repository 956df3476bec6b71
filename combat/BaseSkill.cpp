/*
 * Turns one attack into a volley. ApplyBullets spreads the ports by angle and the columns
 * sideways, fires the first bullet of each column at once through ApplyBullet and leaves the later
 * ones to timers. Both routes meet in FireShot, which takes a bullet from BulletFacory, fills it
 * in and launches it. Delayed bullets share one VolleyShot and hold no pointer to the skill, so
 * they do not need it to be alive when they fire.
 */
#include "combat/BaseSkill.h"

#include <random>

#include "combat/AbillityBattlle.h"
#include "combat/BaseAbillityContainer.h"
#include "combat/BaseBullet.h"
#include "combat/BulletFacory.h"
#include "combat/SkillFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SmallBlockPool.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/DebugToggle.h"
#include "framework/Timer.h"
#include "model/RoleInfo.h"

using namespace engine;

namespace {

constexpr Vector3 kWorldForward{0.0f, 0.0f, 1.0f};
constexpr float kSideYaw = 90.0f;

Vector3 Yawed(Vector3 v, float degrees) {
    return Quaternion::Euler(0.0f, degrees, 0.0f) * v;
}

}  // namespace

// A later bullet of a column: the volley it belongs to and where it leaves from. Too large
// for a callback's own storage, so the callback keeps it in a pooled block.
struct BaseSkill::DelayedBullet : PooledNew {
    // Shared ownership keeps the volley data alive for as long as a timer callback still holds it.
    std::shared_ptr<const VolleyShot> volley;
    Vector3 source;
    Vector3 direction;
    // The null skill makes FireShot use the stored tag, not SetBulletAttribute.
    void operator()() const { FireShot(*volley, nullptr, source, direction); }
};

void BaseSkill::SetOwner(BaseAbillityContainer* abillity) {
    Abillity = abillity;
}

std::shared_ptr<::RoleInfo> BaseSkill::RoleInfo() const {
    // Battle takes precedence: if it is set but has no owner, the result is null and Abillity is
    // not tried.
    if (Battle != nullptr) {
        BaseAbillityContainer* owner = Battle->_owner();
        return owner != nullptr ? owner->RoleInfo : nullptr;
    }
    if (BaseAbillityContainer* owner = Abillity.Get()) return owner->RoleInfo;
    return nullptr;
}

Transform* BaseSkill::ThisTransform() const {
    if (Battle != nullptr) {
        BaseAbillityContainer* owner = Battle->_owner();
        return owner != nullptr ? owner->GetTransform() : nullptr;
    }
    if (BaseAbillityContainer* owner = Abillity.Get()) return owner->GetTransform();
    return nullptr;
}

// Tries the weapon's port first, then the owner's position, then the world origin; both fallbacks
// log a warning.
Vector3 BaseSkill::GetShotPortSrcPos() const {
    const std::shared_ptr<::RoleInfo> role = RoleInfo();
    if (role && role->WeaponInfo)
        if (Transform* port = role->WeaponInfo->GetShotPortTransform()) return port->GetPosition();
    Transform* self = ThisTransform();
    Log::Warning("weapon {} has no shot port; the volley leaves from its owner",
                 role && role->WeaponInfo ? role->WeaponInfo->WeaponId : std::string());
    return self != nullptr ? self->GetPosition() : Vector3{0.0f, 0.0f, 0.0f};
}

BaseSkill::VolleyShot BaseSkill::MakeShot() const {
    VolleyShot shot;
    shot.role = RoleInfo();
    shot.weapon = shot.role ? shot.role->WeaponInfo : nullptr;
    shot.owner = ThisTransform();
    // Taken now, since a delayed bullet has no skill to ask.
    shot.bulletTag = BulletTag();
    return shot;
}

void BaseSkill::ApplyBullets() {
    // This stops new volleys only; bullets already waiting on a timer do not pass through here.
    if (BaseAbillityContainer* owner = Abillity.Get();
        owner != nullptr && owner->GetState() == StateConfig::STATE_DEATH)
        return;
    const std::shared_ptr<::RoleInfo> role = RoleInfo();
    if (!role || !role->WeaponInfo) return;
    const std::shared_ptr<::WeaponInfo>& weapon = role->WeaponInfo;

    int32_t ports = weapon->ShotPortCount < 1 ? 1 : weapon->ShotPortCount;
    if (!DebugToggle::IsButtleMoreCol) ports = 1;
    // One port fires straight ahead and the others form pairs on either side, so an even count
    // would leave a pair incomplete.
    if (ports % 2 == 0) {
        Log::Error(kShotPortError, weapon->WeaponId);
        return;
    }
    const Vector3 source = GetShotPortSrcPos();
    Vector3 base = kWorldForward;
    // Aims at the stored last position, not at the target's current one; without a target the
    // volley goes along world +z.
    if (weapon->BattleTargetTransform.Get() != nullptr) base = weapon->BattleTargetTransformLastPos - source;
    const Vector3 flatBase{base.x, 0.0f, base.z};

    // Shared by the delayed bullets of this volley; made only when a column has more than one.
    std::shared_ptr<const VolleyShot> delayed;
    float angleSum = 0.0f;
    bool negative = false;
    for (int32_t port = 0; port < ports; ++port) {
        Vector3 portDirection = flatBase;
        if (port >= 1) {
            // The sum grows only on the positive turn and the negative turn reuses it. Five ports
            // with an AnglePerShotPort of 15 give 0, 15, -15, 30 and -30 degrees.
            if (!negative) angleSum += weapon->AnglePerShotPort;
            portDirection = Yawed(flatBase, negative ? -angleSum : angleSum);
            negative = !negative;
        }
        // portDirection may be as long as the distance to the target; a unit vector keeps the
        // column offset in plain world units.
        const Vector3 side = SafeUnit(portDirection);
        float offset = 0.0f;
        for (int32_t column = 0; column < weapon->ColumnCountPerShotPort; ++column) {
            const bool even = column % 2 == 0;
            // Even columns widen the offset and odd ones mirror it: with ColumnDistance 0.5, three
            // columns lie 0.5 to one side, 0.5 to the other and 1.0 to the first.
            if (even) offset += weapon->ColumnDistance;
            const Vector3 columnSource = source + Yawed(side, even ? kSideYaw : -kSideYaw) * offset;
            for (int32_t k = 0; k < weapon->BulletCountPreColumn; ++k) {
                if (k == 0) {
                    ApplyBullet(weapon, columnSource, portDirection);
                    continue;
                }
                if (!delayed)
                    delayed =
                        std::allocate_shared<const VolleyShot>(PooledAllocator<VolleyShot>{}, MakeShot());
                // An interval of 0.1 makes bullets 1 and 2 due after 0.1 and 0.2 seconds. Source
                // and direction are fixed here, so they do not follow an owner who moves
                // meanwhile.
                const float due = static_cast<float>(k) * weapon->ShotMutBulletInterval;
                Timer::Timer::Register(due, Timer::Timer::CompleteCallback(
                                                DelayedBullet{{}, delayed, columnSource, portDirection}));
            }
        }
    }
}

Vector3 BaseSkill::SafeUnit(Vector3 v) {
    return BaseBullet::SafeNormalise(v);
}

void BaseSkill::ApplyBullet(const std::shared_ptr<::WeaponInfo>& weaponInfo, Vector3 bulletSrcPos,
                            Vector3 bulletDirection) {
    VolleyShot shot = MakeShot();
    // The weapon passed in replaces the one MakeShot took from the role.
    shot.weapon = weaponInfo;
    FireShot(shot, this, bulletSrcPos, bulletDirection);
}

void BaseSkill::FireShot(const VolleyShot& shot, BaseSkill* skill, Vector3 source, Vector3 direction) {
    Transform* owner = shot.owner.Get();
    // Checked before a bullet is taken from the factory, so an early return leaves none to hand
    // back.
    if (owner == nullptr || !shot.weapon || !shot.role || !shot.role->RoleAttributes) return;
    BaseBullet* bullet = BulletFacory::Instance().GetBullet(*shot.weapon, owner);
    if (bullet == nullptr) return;
    const RoleAttributes& attributes = *shot.role->RoleAttributes;
    // Read at the moment of firing, so a delayed bullet uses the role's attributes as they are
    // then.
    bullet->harm = attributes.Attack;
    bullet->IsCret = false;
    if (attributes.CritRate > 0.0f) {
        const int draw = CritDraw(TickCount.Get()());
        // CritRate is a fraction: 0.25 becomes 25, which draws 0 to 24 pass. The cast drops the
        // rest, so 0.005 becomes 0 and no draw passes.
        if (draw < static_cast<int>(attributes.CritRate * 100.0f)) {
            bullet->IsCret = true;
            bullet->harm *= 2;
        }
    }
    bullet->speed = shot.weapon->BulletSpeed;
    bullet->range = attributes.AttackDistance;
    bullet->srcPosition = source;
    bullet->direction = Vector3{direction.x, 0.0f, direction.z};
    if (skill != nullptr) {
        // Runs after the common fields are filled and before the launch, so a skill can still
        // change them.
        skill->SetBulletAttribute(*bullet);
    } else {
        TagBullet(*bullet, shot.bulletTag);
    }
    bullet->Action();
}

void BaseSkill::TagBullet(BaseBullet& bullet, std::string_view tag) {
    // An empty tag leaves the object's present tag in place.
    if (!tag.empty() && !bullet.GetGameObject()->CompareTag(tag))
        bullet.GetGameObject()->SetTag(std::string(tag));
}

int BaseSkill::CritDraw(uint32_t seed) {
    // Seeded anew for each draw, so equal seeds give equal results, from 0 to 99.
    std::minstd_rand generator(seed);
    return static_cast<int>(generator() % 100u);
}

uint32_t BaseSkill::SystemTickCount() {
    // The engine's clock, so a seeded run rolls the same criticals every time.
    return engine::Random::ClockSeed();
}

void BaseSkill::DisposeOwned(std::unique_ptr<BaseSkill> skill) {
    if (!skill) return;
    skill->Dispose();
    // Taken while skill still owns the object, before the move into Recovery.
    const int32_t id = skill->skillId();
    SkillFactory::Instance().Recovery(id, std::move(skill));
}

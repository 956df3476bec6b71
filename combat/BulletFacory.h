// The bullet factory: bullets come from the object pool by the weapon's bullet path, at
// the shooter's muzzle, with a straight or arcing bullet component by the weapon's flight
// type. It keeps the bullets it hands out until they end, so clearing all bullets at a
// run's end hands every bullet still in flight back: none flies on into the next run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/IDispose.h"
#include "framework/BaseFactory.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class BaseBullet;
class WeaponInfo;
enum class BulletPathType : int32_t;

class BulletFacory : public BaseFactory<BulletFacory> {
public:
    // The layer of the bullet templates; bullets never meet each other, so the physics
    // step looks up no bullet pairs.
    static constexpr int kBulletLayer = 8;

    BulletFacory();

    // A bullet at `owner`'s muzzle (the origin without one) for the weapon; none when the
    // pool has no template at the weapon's bullet path or the flight type is unknown.
    BaseBullet* GetBullet(const WeaponInfo& weaponInfo, engine::Transform* owner);
    // Gives the pool's idle bullets at `path` their flight component of `type` (the
    // templates carry none, and adding it at a bullet's first flight allocates in a frame)
    // and the list room for `inFlight` bullets. Called at a level's start.
    void Prepare(std::string_view path, BulletPathType type, int inFlight);
    // Ends every bullet handed out and still in flight. Called when a run ends.
    void ClearAllBullet();
    // A bullet that ended leaves the list (called by the bullet's hand-back).
    void Forget(BaseBullet* bullet);

    std::vector<engine::Handle<BaseBullet>> _list;

private:
    // The weapon's flight component on the object, added when missing; none for an
    // unknown flight type.
    static BaseBullet* FlightOf(engine::GameObject& object, BulletPathType type);
    std::vector<engine::GameObject*> m_preparing;

protected:
    // Bullets are pooled as objects by path, not by this factory.
    std::unique_ptr<IDispose> Create(int type) override {
        (void)type;
        return nullptr;
    }

private:
    std::vector<engine::Handle<BaseBullet>> _clearing;  // reused by ClearAllBullet
};

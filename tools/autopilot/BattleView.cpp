/*
 * Turns the live game into the flat picture the steering works on: hero, view bounds, camera rig,
 * monsters, enemy bullets, walls, trees and the goal, all on the ground plane. Read gathers this
 * into members and Scene hands it out, so Scene is meant to follow a Read that returned true.
 * Moving things are read afresh by each successful Read, while walls and trees are kept for
 * several reads. The free functions serve the pilot's finger and kill count: they look up widgets,
 * measure the stick's reach in screen pixels and tell whether an actor is dead.
 */
#include "tools/autopilot/BattleView.h"

#include <algorithm>

#include "combat/BaseAbillityContainer.h"
#include "combat/BaseBullet.h"
#include "combat/BulletFacory.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "framework/StateConfig.h"
#include "framework/TagConfig.h"
#include "framework/UIBase.h"
#include "framework/ViewTools.h"
#include "game/CameraAdjust.h"
#include "game/CameraCtrl.h"
#include "game/CameraFollow.h"
#include "game/JiubaoShopUI.h"
#include "game/JoyStick_Dir_Move_Remote.h"
#include "game/MapManager.h"
#include "tools/autopilot/WidgetPoint.h"

using namespace engine;

namespace autopilot {

namespace {

constexpr int kObstacleRefreshFrames = 15;
constexpr float kBulletReach = 0.3f;  // the largest enemy bullet's radius
constexpr std::string_view kKeeperChild = "Keeper";

// Drops the height: the y of a ground point is the world's z.
Vector2 Ground(Vector3 point) {
    return {point.x, point.z};
}

// The rig is the CameraFollow on the main camera's parent object; null when the camera, the parent
// or the component is absent.
const CameraFollow* MainRig() {
    const Camera* main = Camera::Main();
    const Transform* parent = main != nullptr ? main->GetTransform()->GetParent() : nullptr;
    return parent != nullptr ? parent->GetGameObject()->GetComponent<CameraFollow>() : nullptr;
}

}  // namespace

// Read uses this to leave the dead out of the scene, and the pilot's kill count uses it on
// monsters gone from the registry, so both go by the same state.
bool IsDead(const BaseAbillityContainer& actor) {
    return actor.GetState() == StateConfig::STATE_DEATH;
}

float StickReachPixels() {
    const JoyStick_Dir_Move_Remote* stick = JoyStick_Dir_Move_Remote::instance.Get().Get();
    // A reach of 0 leaves the finger on the stick's base, which pushes nowhere.
    if (stick == nullptr) return 0.0f;
    // Midway between the dead zone and the radius the base starts to follow at.
    const float reach = (std::max(stick->_mixR, stick->m_minRadius) + stick->_maxR) * 0.5f;
    // The reach is in canvas units but the finger moves in pixels, so two canvas points that far
    // apart are projected and measured on the screen. With limits of 10, 20 and a _maxR of 80, the
    // reach is (20 + 80) / 2 = 50 units.
    const Vector3 base = stick->GetTransform()->GetPosition();
    const GameObject& object = *stick->GetGameObject();
    return Vector2::Distance(CanvasPointOnScreen(object, base),
                             CanvasPointOnScreen(object, base + Vector3{reach, 0, 0}));
}

const GameObject* FindWidget(const UIBase& view, std::string_view name) {
    // The map is collected again on each call, so a widget created or removed since the last call
    // is seen.
    const ViewTools::ObjectMap objects = ViewTools::collectAllGameObjects(view.GetGameObject());
    const auto it = objects.find(name);
    return it == objects.end() ? nullptr : it->second.Get();
}

bool BattleView::Read() {
    const Player* hero = Player::Instance();
    const CameraAdjust* bounds = CameraAdjust::Instance.Get().Get();
    if (hero == nullptr || bounds == nullptr || bounds->RightTop() == nullptr ||
        bounds->LeftBottom() == nullptr)
        return false;
    // Starting from a fresh scene keeps old values from surviving, such as the rig's velocity
    // after it stops. The early return above leaves the previous scene in place.
    m_scene = SteeringScene{};
    m_scene.hero = Ground(hero->GetTransform()->GetPosition());
    m_scene.heroSpeed = 2.0f * hero->_moveSpeed;  // the hero's velocity for a pushed stick
    const Vector2 corner1 = Ground(bounds->LeftBottom()->GetPosition());
    const Vector2 corner2 = Ground(bounds->RightTop()->GetPosition());
    // Sorts each axis by itself: corners (3, -5) and (-3, 5) give (-3, -5) and (3, 5), whichever
    // way the markers lie.
    m_scene.viewMin = Vector2::Min(corner1, corner2);
    m_scene.viewMax = Vector2::Max(corner1, corner2);
    if (const CameraFollow* rig = MainRig()) {
        m_scene.homeX = rig->GetTransform()->GetPosition().x;
        if (!rig->IsStop()) m_scene.rigVelocity = {0.0f, rig->MapSpeed};
    }

    m_monsters.clear();
    if (const SpriteManager* registry = m_registry.Get()) {
        // The same on-screen rule the hero's aim takes its targets by.
        const CameraCtrl* camera = m_camera.Get();
        const CameraCtrl::ScreenTest inView =
            camera != nullptr ? camera->PrepareScreenTest() : CameraCtrl::ScreenTest{};
        for (const auto& held : registry->enemyList) {
            const BaseAbillityContainer* monster = held.Get();
            if (monster == nullptr || IsDead(*monster)) continue;
            const Vector3 at = monster->GetTransform()->GetPosition();
            // Monsters off the screen are kept too, with the flag false, because a living one
            // anywhere still holds back the goal below.
            m_monsters.push_back({Ground(at), inView.Contains(at)});
        }
    }
    m_bullets.clear();
    for (const auto& held : BulletFacory::Instance()._list) {
        const BaseBullet* bullet = held.Get();
        if (bullet == nullptr || !bullet->_isAction ||
            !bullet->GetGameObject()->CompareTag(TagConfig::TAG_ENEMY_BULLET))
            continue;
        // The speed is applied before the height is dropped, so only the ground part counts: a
        // unit direction of (0.6, 0.8, 0) at speed 10 gives (6, 0).
        const Vector3 velocity = BaseBullet::SafeNormalise(bullet->direction) * bullet->speed;
        m_bullets.push_back(MovingThreat{Ground(bullet->GetTransform()->GetPosition()), Ground(velocity),
                                         kBulletReach, std::max(bullet->_flyTime, 0.0f)});
    }
    // After a refresh the count goes from 15 down to 0 over the next 15 successful reads, so a
    // wall that appears or goes may be noticed up to 15 reads late.
    if (--m_framesToObstacles <= 0) {
        ReadObstacles();
        m_framesToObstacles = kObstacleRefreshFrames;
    }
    // Needs the monster list filled above. While a monster lives, ReadGoal is not even called.
    m_scene.hasGoal = m_monsters.empty() && ReadGoal(m_scene.goal);
    return true;
}

void BattleView::ReadObstacles() {
    m_walls.clear();
    m_trees.clear();
    for (std::string_view tag : {TagConfig::TAG_Wall, TagConfig::TAG_Tree}) {
        std::vector<GroundBox>& boxes = tag == TagConfig::TAG_Wall ? m_walls : m_trees;
        for (const GameObject* object : GameObject::FindGameObjectsWithTag(tag)) {
            const Transform* transform = object->GetTransform();
            const Vector3 scale = transform->GetLossyScale();
            // An enabled box wins over a capsule; an object with neither enabled adds nothing. The
            // extents are halves, and abs keeps them positive under a mirrored scale: size 4 at
            // scale -0.5 gives 1.
            if (const auto* box = object->GetComponent<BoxCollider>(); box != nullptr && box->IsEnabled()) {
                const Vector3 centre = transform->TransformPoint(box->center);
                boxes.push_back(
                    {Ground(centre),
                     {0.5f * box->size.x * std::abs(scale.x), 0.5f * box->size.z * std::abs(scale.z)}});
            } else if (const auto* capsule = object->GetComponent<CapsuleCollider>();
                       capsule != nullptr && capsule->IsEnabled()) {
                const Vector3 centre = transform->TransformPoint(capsule->center);
                // The wider ground scale sets the radius, and the circle is stored as a square
                // around it: radius 0.5 at scales 2 and 3 gives half sides of 1.5.
                const float radius = capsule->radius * std::max(std::abs(scale.x), std::abs(scale.z));
                boxes.push_back({Ground(centre), {radius, radius}});
            }
        }
    }
}

// The keeper's spot while the bartender's building stands.
bool BattleView::ReadGoal(Vector2& goal) {
    const MapManager* waves = m_waves.Get();
    const JiubaoShopUI* building = waves != nullptr ? waves->_jiubaoShopUi.Get() : nullptr;
    if (building == nullptr || !building->IsShown()) return false;
    const Transform* keeper = building->GetTransform()->Find(kKeeperChild);
    // Without the keeper child, the building's own position serves as the goal. When this method
    // returns false, goal is left untouched.
    goal = Ground((keeper != nullptr ? keeper : building->GetTransform())->GetPosition());
    return true;
}

SteeringScene BattleView::Scene(Vector2 previousDirection) const {
    // Works on a copy, so the lists and the caller's last direction do not end up in m_scene.
    SteeringScene scene = m_scene;
    scene.bullets = m_bullets;
    scene.monsters = m_monsters;
    scene.walls = m_walls;
    scene.trees = m_trees;
    scene.previousDirection = previousDirection;
    return scene;
}

}  // namespace autopilot

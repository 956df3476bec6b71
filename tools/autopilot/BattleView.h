// What the autopilot reads of the game to steer and to tap: the battle as the steering
// sees it (the hero, the view's corners, the rig's motion, live monsters, enemy bullets,
// walls and trees, the bartender when he waits), the move stick's reach on screen and a
// screen's widgets by name. Only reads: nothing here changes the game.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "tools/autopilot/PilotSteering.h"

namespace engine {
class GameObject;
}
class BaseAbillityContainer;
class CameraCtrl;
class MapManager;
class SpriteManager;
class UIBase;

namespace autopilot {

// The scene's one component of a type, looked up once and then followed by handle (a
// lookup walks every component of the world).
template <typename T>
class SceneOne {
public:
    T* Get() {
        if (!m_handle) m_handle = engine::Object::FindObjectOfType<T>();
        return m_handle.Get();
    }

private:
    engine::Handle<T> m_handle;
};

class BattleView {
public:
    // Reads the battle of this frame into the view (its lists are reused); false when
    // there is no hero or no view bounds to steer by.
    bool Read();
    // The steering's scene over what was read, with the stick's last direction.
    [[nodiscard]] SteeringScene Scene(engine::Vector2 previousDirection) const;

private:
    void ReadObstacles();
    bool ReadGoal(engine::Vector2& goal);

    SteeringScene m_scene;
    std::vector<MovingThreat> m_bullets;
    std::vector<MonsterSpot> m_monsters;
    std::vector<GroundBox> m_walls;
    std::vector<GroundBox> m_trees;
    SceneOne<MapManager> m_waves;
    SceneOne<SpriteManager> m_registry;
    SceneOne<CameraCtrl> m_camera;
    int m_framesToObstacles = 0;  // walls and trees stand still: read them now and then
};

// A monster whose death has begun.
[[nodiscard]] bool IsDead(const BaseAbillityContainer& actor);
// How far from the stick's base the finger goes, in screen pixels: well past the stick's
// dead zone, short of the radius at which its base would follow the finger.
[[nodiscard]] float StickReachPixels();
// The widget of that name under an open screen (depth first, a later one of the same
// name winning, as the screens find theirs); null when none.
[[nodiscard]] const engine::GameObject* FindWidget(const UIBase& view, std::string_view name);

}  // namespace autopilot

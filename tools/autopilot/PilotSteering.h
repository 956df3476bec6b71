// How the autopilot chooses where to push the stick: a short future is tried for every
// stick direction (and for letting go), with the hero, the bullets and the camera rig moving
// on as they do now, and the cheapest future wins. Touching a wall costs most (a wall holds
// the hero where it caught him), then a bullet passing within reach, then standing close to
// a monster or a tree, then the way still to go to the goal: the bartender when he waits,
// else a spot low in the middle of the view from which the volleys reach the monsters
// ahead. The way is measured around walls and trees on a grid, so the hero walks round a
// wall between him and the bartender instead of pushing into it. Everything is on the
// ground plane: x to the right, y for the world's z, forward.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace autopilot {

struct MovingThreat {
    engine::Vector2 position;
    engine::Vector2 velocity;  // units per second
    float reach = 0.0f;        // its own radius; the hero's is added
    float life = 0.0f;         // seconds before it ends by itself
};

// A live monster. One out of view is no target for the hero's aim: only a volley fired
// straight ahead from below it reaches it.
struct MonsterSpot {
    engine::Vector2 position;
    bool inView = true;
};

// A wall or a tree as the box it fills on the ground.
struct GroundBox {
    engine::Vector2 centre;
    engine::Vector2 halfSize;
};

struct SteeringScene {
    engine::Vector2 hero;
    float heroRadius = 0.55f;     // the hero's trigger, which a wall's touch catches
    float heroSpeed = 0.0f;       // units per second while the stick is pushed
    engine::Vector2 rigVelocity;  // the camera rig carries the hero and the view
    engine::Vector2 viewMin;      // the corners the hero is held between
    engine::Vector2 viewMax;
    float homeX = 0.0f;  // the floor's middle
    std::span<const MovingThreat> bullets;
    std::span<const MonsterSpot> monsters;
    std::span<const GroundBox> walls;
    std::span<const GroundBox> trees;
    bool hasGoal = false;  // walk to `goal` (the bartender) instead of holding the home spot
    engine::Vector2 goal;
    engine::Vector2 previousDirection;  // what the stick did last frame, to keep it steady
};

struct SteeringTuning {
    static constexpr int kDirections = 16;
    static constexpr float kHorizonSeconds = 0.5f;
    static constexpr float kPushSeconds = 0.125f;  // how long each candidate holds the stick
    static constexpr int kHorizonSteps = 12;
    static constexpr float kBulletMargin = 0.45f;    // kept clear of a bullet's reach
    static constexpr float kWallMargin = 0.2f;       // kept clear of a wall's touch
    static constexpr float kMonsterDistance = 6.0f;  // monsters closer than this push the hero off
    static constexpr float kMonsterAhead = 2.0f;     // how far ahead of the hero monsters are kept
    static constexpr float kUnseenDistance = 2.5f;   // closer to a monster out of view, to line up below it
    static constexpr float kTreeDistance = 0.6f;     // from a tree's edge
    static constexpr float kHomeDepth = 0.3f;        // the home spot's height in the view, from its bottom
    static constexpr float kCell = 0.3f;             // of the grid the way is measured on
};

// The way to a target around walls and trees, measured on a grid over the view.
class WayField {
public:
    // Measures from `target` over the scene's view (a little beyond, and as far as the
    // rig carries it within the horizon). Reuses its buffers.
    void Build(const SteeringScene& scene, engine::Vector2 target);
    // The length of the way from `point`; a large value off the grid or with no way.
    [[nodiscard]] float WayFrom(engine::Vector2 point) const;
    // Whether the hero standing at `point` would touch a wall.
    [[nodiscard]] bool TouchesWall(engine::Vector2 point) const;

    static constexpr float kNoWay = 1.0e6f;

private:
    [[nodiscard]] int CellOf(engine::Vector2 point) const;  // -1 off the grid
    [[nodiscard]] engine::Vector2 CellCentre(int column, int row) const;
    void MarkBoxes(std::span<const GroundBox> boxes, float reach, std::vector<unsigned char>& marks) const;

    engine::Vector2 m_origin;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<unsigned char> m_wall;  // per cell: the hero there touches a wall
    std::vector<unsigned char> m_tree;  // per cell: a tree blocks the way
    std::vector<float> m_way;
    static constexpr int kBuckets = 4;
    static constexpr int kUnreached = 1 << 30;
    std::vector<int> m_steps;  // half cells from the target
    std::array<std::vector<int>, kBuckets> m_buckets;
};

// Where the way is measured from: the bartender, else the home spot as the rig carries it.
[[nodiscard]] engine::Vector2 WayTarget(const SteeringScene& scene);

// Chooses the stick's direction over a field built for WayTarget (now or a few frames
// ago): a unit vector, or zero to let it go.
[[nodiscard]] engine::Vector2 SteerDirection(const SteeringScene& scene, const WayField& field);

// What one candidate costs over a field built for the scene (exposed for the tests).
[[nodiscard]] float FutureCost(const SteeringScene& scene, const WayField& field, engine::Vector2 direction);

// Where the hero waits while monsters come: low in the middle of the view.
[[nodiscard]] engine::Vector2 HomeSpot(const SteeringScene& scene);

}  // namespace autopilot

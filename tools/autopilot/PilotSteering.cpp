#include "tools/autopilot/PilotSteering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using engine::Vector2;

namespace autopilot {

namespace {

constexpr float kWallCost = 10000.0f;      // per step the hero would touch a wall
constexpr float kHitCost = 1000.0f;        // a bullet within reach at some step
constexpr float kMonsterCost = 20.0f;      // per step, at a monster's very position
constexpr float kTreeCost = 30.0f;         // per step, against a tree
constexpr float kGoalWeight = 4.0f;        // per unit of way left to the bartender
constexpr float kHomeWeight = 1.0f;        // per unit of way left to the home spot
constexpr float kSteadinessWeight = 0.5f;  // per unit of change of the stick
constexpr float kBehindWeight = 3.0f;      // per unit a monster is less than kMonsterAhead ahead
constexpr float kLineUpWeight = 6.0f;      // per unit beside a monster out of view
constexpr float kGridBorder = 2.0f;        // the grid reaches this far beyond the view

Vector2 Clamp(Vector2 point, Vector2 low, Vector2 high) {
    return {std::clamp(point.x, low.x, std::max(low.x, high.x)),
            std::clamp(point.y, low.y, std::max(low.y, high.y))};
}

// How much `distance` falls short of `range`, from 0 (at the range) to 1 (on top).
float Closeness(float distance, float range) {
    return distance >= range ? 0.0f : (range - distance) / range;
}

float DistanceToBox(Vector2 point, const GroundBox& box) {
    const float dx = std::max(std::abs(point.x - box.centre.x) - box.halfSize.x, 0.0f);
    const float dy = std::max(std::abs(point.y - box.centre.y) - box.halfSize.y, 0.0f);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Vector2 HomeSpot(const SteeringScene& scene) {
    return {std::clamp(scene.homeX, scene.viewMin.x, std::max(scene.viewMin.x, scene.viewMax.x)),
            scene.viewMin.y + (scene.viewMax.y - scene.viewMin.y) * SteeringTuning::kHomeDepth};
}

// --- the way ---

int WayField::CellOf(Vector2 point) const {
    const auto column = static_cast<int>(std::floor((point.x - m_origin.x) / SteeringTuning::kCell));
    const auto row = static_cast<int>(std::floor((point.y - m_origin.y) / SteeringTuning::kCell));
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) return -1;
    return row * m_columns + column;
}

Vector2 WayField::CellCentre(int column, int row) const {
    return m_origin + Vector2{(static_cast<float>(column) + 0.5f) * SteeringTuning::kCell,
                              (static_cast<float>(row) + 0.5f) * SteeringTuning::kCell};
}

void WayField::MarkBoxes(std::span<const GroundBox> boxes, float reach,
                         std::vector<unsigned char>& marks) const {
    // Only the cells around each box are looked at.
    for (const GroundBox& box : boxes) {
        const Vector2 low = box.centre - box.halfSize - Vector2{reach, reach};
        const Vector2 high = box.centre + box.halfSize + Vector2{reach, reach};
        const int firstColumn =
            std::max(0, static_cast<int>(std::floor((low.x - m_origin.x) / SteeringTuning::kCell)));
        const int lastColumn = std::min(
            m_columns - 1, static_cast<int>(std::floor((high.x - m_origin.x) / SteeringTuning::kCell)));
        const int firstRow =
            std::max(0, static_cast<int>(std::floor((low.y - m_origin.y) / SteeringTuning::kCell)));
        const int lastRow =
            std::min(m_rows - 1, static_cast<int>(std::floor((high.y - m_origin.y) / SteeringTuning::kCell)));
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                if (DistanceToBox(CellCentre(column, row), box) < reach)
                    marks[static_cast<size_t>(row * m_columns + column)] = 1;
            }
        }
    }
}

bool WayField::TouchesWall(Vector2 point) const {
    const int cell = CellOf(point);
    return cell >= 0 && m_wall[static_cast<size_t>(cell)] != 0;
}

float WayField::WayFrom(Vector2 point) const {
    const int cell = CellOf(point);
    return cell < 0 ? kNoWay : m_way[static_cast<size_t>(cell)];
}

void WayField::Build(const SteeringScene& scene, Vector2 target) {
    const Vector2 carried = scene.rigVelocity * SteeringTuning::kHorizonSeconds;
    const Vector2 low = Vector2::Min(scene.viewMin, target) - Vector2{kGridBorder, kGridBorder};
    const Vector2 high = Vector2::Max(scene.viewMax + carried, target) + Vector2{kGridBorder, kGridBorder};
    m_origin = low;
    m_columns = std::max(1, static_cast<int>(std::ceil((high.x - low.x) / SteeringTuning::kCell)));
    m_rows = std::max(1, static_cast<int>(std::ceil((high.y - low.y) / SteeringTuning::kCell)));
    const auto cells = static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows);
    m_wall.assign(cells, 0);
    m_tree.assign(cells, 0);
    m_way.assign(cells, kNoWay);

    MarkBoxes(scene.walls, scene.heroRadius + SteeringTuning::kWallMargin, m_wall);
    MarkBoxes(scene.trees, scene.heroRadius, m_tree);

    // Dial's buckets over the free cells, eight neighbours, from the target's cell: a
    // straight step costs 2, a diagonal one 3 (half cells), so four buckets in turn suffice.
    const int start = CellOf(target);
    if (start < 0) return;
    m_steps.assign(cells, kUnreached);
    for (auto& bucket : m_buckets) bucket.clear();
    m_steps[static_cast<size_t>(start)] = 0;
    m_buckets[0].push_back(start);
    size_t waiting = 1;
    for (int steps = 0; waiting > 0; ++steps) {
        std::vector<int>& bucket = m_buckets[static_cast<size_t>(steps % kBuckets)];
        for (size_t i = 0; i < bucket.size(); ++i) {
            const int cell = bucket[i];
            --waiting;
            if (m_steps[static_cast<size_t>(cell)] != steps) continue;  // reached sooner since
            const int row = cell / m_columns;
            const int column = cell % m_columns;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nextRow = row + dy;
                    const int nextColumn = column + dx;
                    if ((dx == 0 && dy == 0) || nextRow < 0 || nextColumn < 0 || nextRow >= m_rows ||
                        nextColumn >= m_columns)
                        continue;
                    const auto next = static_cast<size_t>(nextRow * m_columns + nextColumn);
                    if (m_wall[next] != 0 || m_tree[next] != 0) continue;
                    const int reached = steps + (dx != 0 && dy != 0 ? 3 : 2);
                    if (reached >= m_steps[next]) continue;
                    m_steps[next] = reached;
                    m_buckets[static_cast<size_t>(reached % kBuckets)].push_back(static_cast<int>(next));
                    ++waiting;
                }
            }
        }
        bucket.clear();
    }
    const float offset = Vector2::Distance(target, CellCentre(start % m_columns, start / m_columns));
    for (size_t cell = 0; cell < cells; ++cell) {
        if (m_steps[cell] != kUnreached)
            m_way[cell] = offset + 0.5f * SteeringTuning::kCell * static_cast<float>(m_steps[cell]);
    }
}

// --- the choice ---

float FutureCost(const SteeringScene& scene, const WayField& field, Vector2 direction) {
    constexpr float kStep = SteeringTuning::kHorizonSeconds / SteeringTuning::kHorizonSteps;
    // The stick is held for a moment and then let go: it can be moved again next frame,
    // and the hero is fast, so a longer push would run every candidate into something.
    const Vector2 pushed = direction * scene.heroSpeed + scene.rigVelocity;
    float cost = 0.0f;
    Vector2 hero = scene.hero;
    for (int step = 1; step <= SteeringTuning::kHorizonSteps; ++step) {
        const float t = kStep * static_cast<float>(step);
        const Vector2 carried = scene.rigVelocity * t;
        const Vector2 velocity =
            t <= SteeringTuning::kPushSeconds + 0.5f * kStep ? pushed : scene.rigVelocity;
        hero = Clamp(hero + velocity * kStep, scene.viewMin + carried, scene.viewMax + carried);
        if (field.TouchesWall(hero)) cost += kWallCost;
        // The sooner a hit, the less room to mend it later.
        const float urgency = 1.0f - 0.5f * t / SteeringTuning::kHorizonSeconds;
        for (const MovingThreat& bullet : scene.bullets) {
            if (t > bullet.life) continue;
            const float reach = scene.heroRadius + bullet.reach + SteeringTuning::kBulletMargin;
            const float distance = Vector2::Distance(hero, bullet.position + bullet.velocity * t);
            if (distance < reach) cost += kHitCost * urgency * (0.5f + 0.5f * Closeness(distance, reach));
        }
        for (const MonsterSpot& monster : scene.monsters) {
            const float keep =
                monster.inView ? SteeringTuning::kMonsterDistance : SteeringTuning::kUnseenDistance;
            cost += kMonsterCost * Closeness(Vector2::Distance(hero, monster.position), keep);
        }
        for (const GroundBox& tree : scene.trees) {
            cost += kTreeCost *
                    Closeness(DistanceToBox(hero, tree) - scene.heroRadius, SteeringTuning::kTreeDistance);
        }
    }
    // The volleys aim at monsters in view, and a monster below the hero is soon out of it:
    // the hero stays behind them.
    for (const MonsterSpot& monster : scene.monsters) {
        cost += kBehindWeight * std::max(0.0f, hero.y + SteeringTuning::kMonsterAhead - monster.position.y);
        if (!monster.inView) cost += kLineUpWeight * std::abs(hero.x - monster.position.x);
    }
    float way = field.WayFrom(hero);
    if (way >= WayField::kNoWay) {
        // Off the grid or shut in: the straight line, dearer, still says which side is better.
        const Vector2 target = scene.hasGoal ? scene.goal : HomeSpot(scene);
        way = 3.0f * Vector2::Distance(hero, target) + 50.0f;
    }
    cost += (scene.hasGoal ? kGoalWeight : kHomeWeight) * way;
    cost += kSteadinessWeight * Vector2::Distance(direction, scene.previousDirection);
    return cost;
}

Vector2 WayTarget(const SteeringScene& scene) {
    return scene.hasGoal ? scene.goal : HomeSpot(scene) + scene.rigVelocity * SteeringTuning::kHorizonSeconds;
}

Vector2 SteerDirection(const SteeringScene& scene, const WayField& field) {
    Vector2 best = Vector2::Zero();
    float bestCost = FutureCost(scene, field, best);
    for (int i = 0; i < SteeringTuning::kDirections; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(SteeringTuning::kDirections);
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        const float cost = FutureCost(scene, field, direction);
        // Ties keep the earlier candidate, so the choice never depends on rounding order.
        if (cost < bestCost) {
            bestCost = cost;
            best = direction;
        }
    }
    return best;
}

}  // namespace autopilot

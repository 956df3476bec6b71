// The autopilot's choice of stick direction on small ground scenes: it lets go at home with
// nothing about, steps off a bullet's line, walks round a wall to the bartender instead of
// into it, and lines up below a monster out of view.
#include <gtest/gtest.h>

#include <vector>

#include "tools/autopilot/PilotSteering.h"

namespace {

using autopilot::GroundBox;
using autopilot::MonsterSpot;
using autopilot::MovingThreat;
using autopilot::SteeringScene;
using autopilot::WayField;
using engine::Vector2;

class AutopilotSteering : public ::testing::Test {
protected:
    AutopilotSteering() {
        scene.heroSpeed = 14.0f;  // twice the hero's move speed of 7
        scene.viewMin = {-3.0f, -10.0f};
        scene.viewMax = {3.0f, 10.0f};
        scene.hero = autopilot::HomeSpot(scene);
    }
    Vector2 Choose() {
        field.Build(scene, autopilot::WayTarget(scene));
        return autopilot::SteerDirection(scene, field);
    }

    SteeringScene scene;
    WayField field;
};

TEST_F(AutopilotSteering, LetsGoAtHomeWithNothingAbout) {
    EXPECT_EQ(Choose(), Vector2::Zero());
}

TEST_F(AutopilotSteering, StepsOffTheLineOfABulletComingStraightAtTheHero) {
    const std::vector<MovingThreat> bullets = {
        {scene.hero + Vector2{0.0f, 4.0f}, {0.0f, -10.0f}, 0.3f, 2.0f}};
    scene.bullets = bullets;
    const Vector2 direction = Choose();
    ASSERT_NE(direction, Vector2::Zero());
    // Held as the pilot holds it, the hero is out of the bullet's reach when it passes.
    const Vector2 moved =
        scene.hero + direction * (scene.heroSpeed * autopilot::SteeringTuning::kPushSeconds);
    EXPECT_GT(std::abs(moved.x - bullets[0].position.x), scene.heroRadius + bullets[0].reach);
}

TEST_F(AutopilotSteering, WalksRoundAWallToTheBartenderInsteadOfIntoIt) {
    scene.hero = {0.0f, -6.0f};
    scene.hasGoal = true;
    scene.goal = {0.0f, 2.0f};
    const std::vector<GroundBox> walls = {{{-0.5f, -2.0f}, {1.5f, 0.4f}}};  // across the straight way
    scene.walls = walls;
    field.Build(scene, scene.goal);
    EXPECT_GT(field.WayFrom(scene.hero), 8.0f + 1.0f);  // longer than the straight line
    EXPECT_TRUE(field.TouchesWall({0.0f, -2.0f}));

    const Vector2 direction = Choose();
    EXPECT_GT(direction.x, 0.0f);  // round the wall's open right end
    const Vector2 moved =
        scene.hero + direction * (scene.heroSpeed * autopilot::SteeringTuning::kPushSeconds);
    EXPECT_FALSE(field.TouchesWall(moved));
}

TEST_F(AutopilotSteering, LinesUpBelowAMonsterOutOfView) {
    const std::vector<MonsterSpot> monsters = {{{2.0f, scene.hero.y + 3.0f}, false}};
    scene.monsters = monsters;
    EXPECT_GT(Choose().x, 0.5f);
}

}  // namespace

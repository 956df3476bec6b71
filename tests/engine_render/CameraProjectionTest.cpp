// Camera conversions against values worked out by hand: the game's battle camera at
// (0, 12.7, -18) pitched 40 degrees down over the ground plane, an orthographic camera,
// and views that cover only part of the screen.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/render/CameraProjection.h"

namespace engine {
namespace {

constexpr float kPitch = 40.0f;
const double kRad = 3.14159265358979323846 / 180.0;

// The camera's axes written out with trigonometry: pitching down by a about x turns
// forward to (0, -sin a, cos a) and up to (0, cos a, sin a).
struct HandCamera {
    double sinA = std::sin(kPitch * kRad);
    double cosA = std::cos(kPitch * kRad);
    double tanHalfFov = std::tan(30.0 * kRad);  // 60 degrees vertical
    double aspect = 1080.0 / 1920.0;
    double cy = 12.7, cz = -18.0;

    // Viewport point of a world point (x, y, z).
    void Project(double x, double y, double z, double& vx, double& vy, double& depth) const {
        const double dx = x, dy = y - cy, dz = z - cz;
        const double camX = dx;
        const double camY = dy * cosA + dz * sinA;
        depth = -dy * sinA + dz * cosA;
        vy = 0.5 + camY / (2.0 * depth * tanHalfFov);
        vx = 0.5 + camX / (2.0 * depth * tanHalfFov * aspect);
    }
};

CameraProjection BattleCamera() {
    CameraProjection camera;
    camera.position = Vector3(0, 12.7f, -18);
    camera.rotation = Quaternion::Euler(kPitch, 0, 0);
    camera.fieldOfView = 60;
    camera.aspect = 1080.0f / 1920.0f;
    camera.pixelRect = Rect(0, 0, 1080, 1920);
    return camera;
}

TEST(CameraProjection, CentreRayMeetsTheGroundWhereTrigonometrySays) {
    const CameraProjection camera = BattleCamera();
    // The centre ray leaves at 40 degrees below the horizon: it drops 12.7 over
    // 12.7 / tan 40 forward, after 12.7 / sin 40 units.
    const double distance = 12.7 / std::sin(kPitch * kRad);
    const double groundZ = -18.0 + 12.7 / std::tan(kPitch * kRad);
    const Vector3 screen = camera.WorldToScreenPoint(Vector3(0, 0, static_cast<float>(groundZ)));
    EXPECT_NEAR(screen.x, 540.0, 1e-2);
    EXPECT_NEAR(screen.y, 960.0, 1e-2);
    EXPECT_NEAR(screen.z, distance, 1e-3);

    const Vector3 back = camera.ScreenToWorldPoint(Vector3(540, 960, static_cast<float>(distance)));
    EXPECT_NEAR(back.x, 0.0, 1e-4);
    EXPECT_NEAR(back.y, 0.0, 1e-3);
    EXPECT_NEAR(back.z, groundZ, 1e-3);
}

TEST(CameraProjection, GroundPointsLandAtHandComputedPixels) {
    const CameraProjection camera = BattleCamera();
    const HandCamera hand;
    const struct {
        float x, y, z;
    } points[] = {{0, 0, 0}, {3, 0, 0}, {-2.5f, 0, 6}, {1, 1.5f, -10}, {4, 0, 20}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        double vx = 0, vy = 0, depth = 0;
        hand.Project(p.x, p.y, p.z, vx, vy, depth);
        const Vector3 viewport = camera.WorldToViewportPoint(Vector3(p.x, p.y, p.z));
        EXPECT_NEAR(viewport.x, vx, 1e-5);
        EXPECT_NEAR(viewport.y, vy, 1e-5);
        EXPECT_NEAR(viewport.z, depth, 1e-4);
        const Vector3 screen = camera.WorldToScreenPoint(Vector3(p.x, p.y, p.z));
        EXPECT_NEAR(screen.x, vx * 1080.0, 1e-2);
        EXPECT_NEAR(screen.y, vy * 1920.0, 1e-2);
    }
    // The origin, worked through once by hand: camera y 1.8414, depth 21.9522.
    const Vector3 origin = camera.WorldToScreenPoint(Vector3::Zero());
    EXPECT_NEAR(origin.y, 1099.47, 0.05);
    EXPECT_NEAR(origin.z, 21.9522, 1e-3);
}

TEST(CameraProjection, ViewportCornersAtADepthAreTheFrustumCorners) {
    const CameraProjection camera = BattleCamera();
    // At depth 24, the view is 2 * 24 * tan 30 high and aspect times that wide.
    const double halfH = 24.0 * std::tan(30.0 * kRad);
    const double halfW = halfH * 1080.0 / 1920.0;
    const double sinA = std::sin(kPitch * kRad), cosA = std::cos(kPitch * kRad);
    const Vector3 corner = camera.ViewportToWorldPoint(Vector3(1, 1, 24));
    // camera (halfW, halfH, 24) to world: x right, y = up.y * halfH + fwd.y * 24, z likewise.
    EXPECT_NEAR(corner.x, halfW, 1e-4);
    EXPECT_NEAR(corner.y, 12.7 + cosA * halfH - sinA * 24.0, 1e-3);
    EXPECT_NEAR(corner.z, -18.0 + sinA * halfH + cosA * 24.0, 1e-3);
    const Vector3 again = camera.WorldToViewportPoint(corner);
    EXPECT_NEAR(again.x, 1.0, 1e-5);
    EXPECT_NEAR(again.y, 1.0, 1e-5);
    EXPECT_NEAR(again.z, 24.0, 1e-4);
}

TEST(CameraProjection, OrthographicIgnoresDepth) {
    CameraProjection camera;
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.position = Vector3(0, 0, -10);
    camera.aspect = 0.5625f;
    camera.pixelRect = Rect(0, 0, 1080, 1920);
    for (float z : {0.0f, 5.0f, 40.0f}) {
        SCOPED_TRACE(z);
        const Vector3 viewport = camera.WorldToViewportPoint(Vector3(1, 2, z));
        EXPECT_NEAR(viewport.x, 0.5 + 1.0 / (2 * 5 * 0.5625), 1e-6);
        EXPECT_NEAR(viewport.y, 0.7, 1e-6);
        EXPECT_NEAR(viewport.z, z + 10, 1e-5);
    }
    const Vector3 world = camera.ScreenToWorldPoint(Vector3(1080, 0, 10));
    EXPECT_NEAR(world.x, 5 * 0.5625, 1e-5);
    EXPECT_NEAR(world.y, -5, 1e-5);
    EXPECT_NEAR(world.z, 0, 1e-5);
    EXPECT_NEAR(camera.PixelsPerUnitAt(123), 1920.0 / 10.0, 1e-3);
}

TEST(CameraProjection, PartialViewportOffsetsScreenPoints) {
    CameraProjection camera = BattleCamera();
    camera.pixelRect = Rect(540, 0, 540, 960);  // right half of the bottom half
    camera.aspect = 540.0f / 960.0f;
    const HandCamera hand;
    double vx = 0, vy = 0, depth = 0;
    hand.Project(3, 0, 0, vx, vy, depth);
    const Vector3 screen = camera.WorldToScreenPoint(Vector3(3, 0, 0));
    EXPECT_NEAR(screen.x, 540 + vx * 540, 1e-2);
    EXPECT_NEAR(screen.y, vy * 960, 1e-2);
    const Vector3 viewport = camera.ScreenToViewportPoint(Vector3(810, 480, 7));
    EXPECT_NEAR(viewport.x, 0.5, 1e-6);
    EXPECT_NEAR(viewport.y, 0.5, 1e-6);
    EXPECT_EQ(viewport.z, 7);
}

TEST(CameraProjection, PointsOnTheCameraPlaneStayFinite) {
    const CameraProjection camera = BattleCamera();
    const Vector3 screen = camera.WorldToScreenPoint(camera.position + Vector3(1, 0, 0));
    EXPECT_TRUE(std::isfinite(screen.x));
    EXPECT_TRUE(std::isfinite(screen.y));
}

// A projection that was already asked keeps answering for its current values when game
// code turns the camera or changes its field of view in between.
TEST(CameraProjection, ChangedRotationAndFieldOfViewTakeEffectAfterUse) {
    CameraProjection reused = BattleCamera();
    const Vector3 point(1.5f, 0.0f, 6.0f);
    (void)reused.WorldToScreenPoint(point);
    (void)reused.PixelsPerUnitAt(20.0f);
    struct Change {
        Quaternion rotation;
        float fieldOfView;
    };
    const Change changes[] = {{Quaternion::Euler(25, 10, 0), 60},
                              {Quaternion::Euler(25, 10, 0), 45},
                              {Quaternion::Euler(kPitch, 0, 0), 45}};
    for (const Change& change : changes) {
        reused.rotation = change.rotation;
        reused.fieldOfView = change.fieldOfView;
        CameraProjection fresh = BattleCamera();
        fresh.rotation = change.rotation;
        fresh.fieldOfView = change.fieldOfView;
        const Vector3 a = reused.WorldToScreenPoint(point), b = fresh.WorldToScreenPoint(point);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.z, b.z);
        EXPECT_EQ(reused.PixelsPerUnitAt(20.0f), fresh.PixelsPerUnitAt(20.0f));
        const Vector3 back = reused.ScreenToWorldPoint(a), freshBack = fresh.ScreenToWorldPoint(b);
        EXPECT_EQ(back.x, freshBack.x);
        EXPECT_EQ(back.z, freshBack.z);
    }
}

// What the render pass does for every renderer: the position taken to camera space once
// for sorting, then placed on the screen from there. It must give the very bits that
// WorldToScreenPoint and PixelsPerUnitAt give from the world point, for perspective and
// orthographic views, partial viewports and points behind or on the camera plane.
TEST(CameraProjection, PlacingFromCameraSpaceGivesTheWorldConversionsBitForBit) {
    CameraProjection perspective = BattleCamera();
    perspective.pixelRect = Rect(40, 100, 900, 1600);
    CameraProjection orthographic = BattleCamera();
    orthographic.orthographic = true;
    orthographic.orthographicSize = 7.5f;
    const auto same = [](float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    };
    for (const CameraProjection* camera : {&perspective, &orthographic}) {
        for (int i = 0; i < 400; ++i) {
            const Vector3 world(static_cast<float>(i % 17) * 0.73f - 6.0f, static_cast<float>(i % 5) * 0.41f,
                                static_cast<float>(i % 29) * 1.37f - 22.0f);
            SCOPED_TRACE(testing::Message() << world.x << "," << world.y << "," << world.z);
            const Vector3 expected = camera->WorldToScreenPoint(world);
            const CameraProjection::ScreenPlace place =
                camera->CameraToScreenPlace(camera->WorldToCameraPoint(world));
            EXPECT_TRUE(same(place.point.x, expected.x) && same(place.point.y, expected.y) &&
                        same(place.point.z, expected.z));
            EXPECT_TRUE(same(place.pixelsPerUnit, camera->PixelsPerUnitAt(expected.z)));
        }
    }
}

}  // namespace
}  // namespace engine

// What graphics draw: image fills (horizontal, vertical, radial from each origin),
// slices, native size and aspect, the grey material, shadows and outlines, raw images,
// and colour tweens driving a graphic.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIImage.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

// Checks graphics at two levels. Geometry tests set fields on the fixture's image, call BuildMesh
// and measure the result with MeshArea and MeshCovers, in local units with the rect's centre at
// (0, 0). Drawing tests render the canvases into a 1080 x 1920 software device and read single
// pixels, where the canvas centre is pixel (540, 960). A field change shows only after the next
// BuildMesh or Draw, so each check follows a fresh one.
float MeshArea(const UIMesh& mesh) {
    float area = 0.0f;
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    // Comparing i + 2 with the size, rather than i with size - 2, keeps the unsigned arithmetic
    // from wrapping on an empty mesh, which then has area 0.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the absolute cross product of two edges, so winding does not matter. Overlapping
        // triangles are counted twice, which makes an exact area also a check against overdraw.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// A point is inside a triangle when it is not strictly on different sides of its three edges.
// Either winding works, and a point on an edge counts as covered, so points expected to be
// uncovered must lie clearly off the fill's border.
bool MeshCovers(const UIMesh& mesh, Vector2 p) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const float d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
        const float d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
        const float d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

class GraphicTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        image = Make<UIImage>(canvas->GetTransform(), "ProgressCircle", Vector2(), Vector2(200, 200));
    }
    Canvas* canvas = nullptr;
    UIImage* image = nullptr;
    // Reused for successive builds. The area checks rely on BuildMesh replacing the old contents
    // instead of adding to them.
    UIMesh mesh;
};

struct RadialRow {
    UIImage::Origin360 origin;
    bool clockwise;
    float amount;
    Vector2 inside;   // a point the fill covers (local, rect -100..100)
    Vector2 outside;  // a point it does not
};

TEST_F(GraphicTest, RadialFillCoversTheSweptShareFromItsOrigin) {
    image->type = UIImage::Type::Filled;
    image->fillMethod = UIImage::FillMethod::Radial360;
    using O = UIImage::Origin360;
    const RadialRow rows[] = {
        {O::Top, true, 0.25f, {50, 50}, {-50, 50}},       // 12 to 3 o'clock
        {O::Top, false, 0.25f, {-50, 50}, {50, 50}},      // 12 to 9
        {O::Bottom, true, 0.25f, {-50, -50}, {50, -50}},  // 6 to 9
        {O::Right, true, 0.5f, {0, -50}, {0, 50}},        // 3 round to 9 through 6
        {O::Left, true, 0.5f, {0, 50}, {0, -50}},         // 9 round to 3 through 12
        {O::Top, true, 0.75f, {-60, -20}, {-60, 20}},     // all but the upper-left quarter
        {O::Top, true, 0.125f, {20, 80}, {80, 20}},       // up to the corner direction
    };
    for (const RadialRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << "origin " << static_cast<int>(row.origin) << " cw "
                                          << row.clockwise << " amount " << row.amount);
        // The origin is a plain int because its meaning depends on the fill method: a clock
        // direction here, but 0 or 1 for the two ends of a linear fill.
        image->fillOrigin = static_cast<int>(row.origin);
        image->fillClockwise = row.clockwise;
        image->SetFillAmount(row.amount);
        image->BuildMesh(mesh);
        // Area is proportional to the amount only because the rect is square and the amounts are
        // multiples of an eighth. For 0.125 the fill is the triangle (0, 0), (0, 100), (100, 100),
        // whose area is 5000 = 40000 * 0.125.
        EXPECT_NEAR(MeshArea(mesh), 40000.0f * row.amount, 0.5f);
        EXPECT_TRUE(MeshCovers(mesh, row.inside));
        EXPECT_FALSE(MeshCovers(mesh, row.outside));
    }
    image->SetFillAmount(0.0f);
    image->BuildMesh(mesh);
    EXPECT_TRUE(mesh.IsEmpty());
    image->SetFillAmount(1.0f);
    image->BuildMesh(mesh);
    EXPECT_NEAR(MeshArea(mesh), 40000.0f, 0.01f);
}

// The fill method is not set, so these numbers hold only while the default is the full-circle
// radial fill.
TEST_F(GraphicTest, RadialFillOnAWideRectangleFollowsTheEdges) {
    static_cast<RectTransform*>(image->GetTransform())->SetSizeDelta(Vector2(400, 100));
    image->type = UIImage::Type::Filled;
    image->fillOrigin = static_cast<int>(UIImage::Origin360::Top);
    image->SetFillAmount(0.25f);  // a quarter of the angle is not a quarter of the area here
    image->BuildMesh(mesh);
    EXPECT_NEAR(MeshArea(mesh), 10000.0f, 0.5f);  // still the upper-right quarter: symmetric
    EXPECT_TRUE(MeshCovers(mesh, Vector2(190, 40)));
    image->SetFillAmount(0.125f);  // 45 degrees from 12 o'clock: y = x from the centre
    image->BuildMesh(mesh);
    // The 45 degree ray leaves through the top edge at (50, 50), so the fill is a triangle of
    // 1250. Sweeping to the corner at (200, 50) instead would give 5000, an eighth of the whole
    // area.
    EXPECT_NEAR(MeshArea(mesh), 50.0f * 50.0f * 0.5f, 0.5f);
}

TEST_F(GraphicTest, LinearFillsTakeTheirShareFromTheOrigin) {
    image->type = UIImage::Type::Filled;
    struct Row {
        UIImage::FillMethod method;
        int origin;
        Vector2 covered;
        Vector2 uncovered;
    };
    // Origin 0 is the left or bottom end, 1 the right or top. At 0.4 the strip is 80 of 200 units
    // deep: from the left it spans -100 to -20, which leaves x = 0 uncovered.
    const Row rows[] = {{UIImage::FillMethod::Horizontal, 0, {-90, 0}, {0, 0}},
                        {UIImage::FillMethod::Horizontal, 1, {90, 0}, {-10, 0}},
                        {UIImage::FillMethod::Vertical, 0, {0, -90}, {0, 10}},
                        {UIImage::FillMethod::Vertical, 1, {0, 90}, {0, -10}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(row.method) << "/" << row.origin);
        image->fillMethod = row.method;
        image->fillOrigin = row.origin;
        image->SetFillAmount(0.4f);
        image->BuildMesh(mesh);
        EXPECT_NEAR(MeshArea(mesh), 16000.0f, 0.01f);
        EXPECT_TRUE(MeshCovers(mesh, row.covered));
        EXPECT_FALSE(MeshCovers(mesh, row.uncovered));
    }
    // The setter clamps, so the getter returns 1 and not the 3 passed in.
    image->SetFillAmount(3.0f);
    EXPECT_EQ(image->GetFillAmount(), 1.0f);
}

TEST_F(GraphicTest, SlicedImageKeepsCornersAndMayLeaveOutTheCentre) {
    auto sprite = std::make_shared<Sprite>(Texture::Create(engine::Image(32, 32)), "frame");
    sprite->border = Vector4(8, 8, 8, 8);
    image->SetSprite(sprite);
    image->type = UIImage::Type::Sliced;
    image->BuildMesh(mesh);
    // Three columns by three rows of quads, six indices each. Leaving out the centre drops one
    // quad.
    EXPECT_EQ(mesh.Indices().size(), 9u * 6u);
    EXPECT_EQ(mesh.Vertices()[0].position, Vector2(-100, -100));
    EXPECT_EQ(mesh.Vertices()[2].position, Vector2(-92, -92));  // the corner keeps 8 units
    image->fillCenter = false;
    image->BuildMesh(mesh);
    EXPECT_EQ(mesh.Indices().size(), 8u * 6u);
    EXPECT_FALSE(MeshCovers(mesh, Vector2(0, 0)));
    // The left and right borders, 8 + 8, are the least width that still fits both corners.
    EXPECT_FLOAT_EQ(image->GetMinWidth(), 16.0f);
}

TEST_F(GraphicTest, NativeSizeAndPreservedAspect) {
    auto sprite = std::make_shared<Sprite>(Texture::Create(engine::Image(64, 32)), "icon");
    image->SetSprite(sprite);
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().GetSize(), Vector2(64, 32));
    sprite->pixelsPerUnit = 200.0f;  // half-size art
    EXPECT_EQ(image->GetNativeSize(), Vector2(32, 16));
    image->GetRectTransform().SetSizeDelta(Vector2(200, 200));
    image->preserveAspect = true;
    image->BuildMesh(mesh);
    // The 2:1 sprite fits the square by width: 200 x 100, centred from y = -50 to 50. The point
    // (0, 60) therefore falls in the empty band above it.
    EXPECT_NEAR(MeshArea(mesh), 200.0f * 100.0f, 0.01f);
    EXPECT_FALSE(MeshCovers(mesh, Vector2(0, 60)));
}

TEST_F(GraphicTest, GreyMaterialDrawsInGrey) {
    image->color = Color(1, 0, 0, 1);
    SoftwareRenderDevice device(1080, 1920);
    UISystem::Get().Draw(device);
    EXPECT_EQ(device.GetImage().GetPixel(540, 960), (Color32{255, 0, 0, 255}));
    const Shader* grey = Shader::Find("Custom/UI-Gray");
    ASSERT_NE(grey, nullptr);
    image->SetMaterial(Material::Create(*grey));
    device.Clear(Color::Clear());
    UISystem::Get().Draw(device);
    const Color32 greyed = device.GetImage().GetPixel(540, 960);
    EXPECT_EQ(greyed.r, greyed.g);
    EXPECT_EQ(greyed.g, greyed.b);
    // A cleared pixel also has three equal channels, so only this check shows that the grey image
    // was drawn at all.
    EXPECT_GT(greyed.r, 0);
    image->SetMaterial(nullptr);  // recovered
    device.Clear(Color::Clear());
    UISystem::Get().Draw(device);
    EXPECT_EQ(device.GetImage().GetPixel(540, 960), (Color32{255, 0, 0, 255}));
}

TEST_F(GraphicTest, ShadowAndOutlineDrawCopiesUnderneath) {
    image->color = Color(1, 1, 1, 1);
    auto* shadow = image->GetGameObject()->AddComponent<Shadow>();
    shadow->effectDistance = Vector2(10, -10);
    image->BuildMesh(mesh);
    ASSERT_EQ(mesh.Batches().size(), 2u);
    // The copy's batch comes first and its vertices are moved and dark.
    const UIVertex& copy = mesh.Vertices()[mesh.Indices()[mesh.Batches()[0].firstIndex]];
    EXPECT_EQ(copy.color, Color(0, 0, 0, 0.5f));
    // The image's lower-left corner (-100, -100) moved by the effect distance (10, -10).
    EXPECT_EQ(copy.position, Vector2(-90, -110));
    // Removed at once, so that the next build contains the outline's copies alone.
    Object::DestroyImmediate(shadow);
    image->GetGameObject()->AddComponent<Outline>();
    image->BuildMesh(mesh);
    EXPECT_EQ(mesh.Batches().size(), 5u);
    // Four outline copies plus the image itself, each a quad of four vertices.
    EXPECT_EQ(mesh.Vertices().size(), 4u * 5u);
}

TEST_F(GraphicTest, RawImageShowsARenderTexture) {
    auto target = RenderTexture::Create(16, 16);
    target->GetMutableImage().Fill(Color32{0, 200, 0, 255});
    target->MarkChanged();
    auto* raw = Make<RawImage>(canvas->GetTransform(), "model", Vector2(300, 0), Vector2(100, 100));
    raw->texture = target;
    SoftwareRenderDevice device(1080, 1920);
    UISystem::Get().Draw(device);
    // 540 + 300: the raw image's centre, clear of the fixture's image, which ends at x = 640.
    EXPECT_EQ(device.GetImage().GetPixel(840, 960), (Color32{0, 200, 0, 255}));
    raw->SetNativeSize();
    EXPECT_EQ(raw->GetRectTransform().GetSize(), Vector2(16, 16));
}

TEST_F(GraphicTest, FadeTweenDrivesTheGraphicsAlpha) {
    image->color = Color(0, 0, 0, 1);
    Tweens::Fade(*image, 0.0f, 1.0f).SetEase(Ease::Linear);
    // Linear easing makes the midpoint predictable. With frames of a sixtieth of a second, 31 of
    // them take 0.517 s and leave alpha at 0.483, within the tolerance.
    Frame(31);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    // Runs well past the end of the tween, where alpha must rest at exactly 0 and not go below it.
    Frame(40);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(GraphicTest, SiblingOrderIsDrawingOrder) {
    image->color = Color(1, 0, 0, 1);
    auto* cover = Make<UIImage>(canvas->GetTransform(), "cover", Vector2(50, 0), Vector2(200, 200));
    cover->color = Color(0, 0, 1, 1);
    SoftwareRenderDevice device(1080, 1920);
    UISystem::Get().Draw(device);
    // The first image spans -100 to 100 from the centre and the cover -50 to 150. So +20 lies in
    // both, -80 only in the first and +130 only in the cover.
    EXPECT_EQ(device.GetImage().GetPixel(540 + 20, 960),
              (Color32{0, 0, 255, 255}));  // the later sibling on top
    EXPECT_EQ(device.GetImage().GetPixel(540 - 80, 960), (Color32{255, 0, 0, 255}));
    cover->GetTransform()->SetAsFirstSibling();
    device.Clear(Color::Clear());
    UISystem::Get().Draw(device);
    EXPECT_EQ(device.GetImage().GetPixel(540 + 20, 960), (Color32{255, 0, 0, 255}));
    // Still blue, which shows that the cover went underneath and did not vanish.
    EXPECT_EQ(device.GetImage().GetPixel(540 + 130, 960), (Color32{0, 0, 255, 255}));
}

TEST_F(GraphicTest, GraphicOnAPlainObjectSaysSoAndIsNotDrawn) {
    // Must exist before AddComponent, because the warning is logged while the component is being
    // added.
    LogCapture capture;
    GameObject* plain = GameObject::Create("not ui");
    plain->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* stray = plain->AddComponent<UIImage>();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "needs a RectTransform"));
    // Neither call has a rect to work with; both must return normally, and the mesh must have no
    // area.
    stray->SetNativeSize();
    stray->BuildMesh(mesh);
    EXPECT_NEAR(MeshArea(mesh), 0.0f, 1e-6f);
    for (const Canvas::Element& element : canvas->GetElements()) EXPECT_NE(element.graphic, stray);
}

}  // namespace
}  // namespace engine::testing

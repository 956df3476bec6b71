// What drawing keeps from one frame to the next instead of working it out again: a
// renderer's lossy scale (while its transform's frame stands), a sprite's texture
// coordinates (while its texture keeps its size), and each renderer's position in camera
// space, taken once per camera. Each must be what working it out afresh gives, to the bit,
// after whatever changed in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/SameBits.h"
#include "engine/render/Image.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine_render/RenderFixture.h"

namespace engine::testing {
namespace {

class KeptPlacement : public RenderTest {};

// A renderer under a parent under a grandparent, each turned and scaled a little.
struct Family {
    Transform* grandparent = nullptr;
    Transform* parent = nullptr;
    Transform* own = nullptr;
    SpriteRenderer* renderer = nullptr;
};

Family MakeFamily() {
    Family family;
    family.grandparent = GameObject::Create("grandparent")->GetTransform();
    family.grandparent->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
    family.parent = GameObject::Create("parent")->GetTransform();
    family.parent->SetParent(family.grandparent);
    family.parent->SetLocalPosition(Vector3(1, 0, 2));
    family.parent->SetLocalScale(Vector3(2, 0.5f, 1));
    GameObject* object = GameObject::Create("sprite");
    family.own = object->GetTransform();
    family.own->SetParent(family.parent);
    family.own->SetLocalEulerAngles(Vector3(0, 0, 10));
    family.renderer = object->AddComponent<SpriteRenderer>();
    return family;
}

struct Change {
    std::string name;
    std::function<void(Family&)> apply;
};

TEST_F(KeptPlacement, TheKeptLossyScaleFollowsEveryChangeOfTheFrame) {
    const std::vector<Change> changes = {
        {"nothing", [](Family&) {}},
        {"the object moves", [](Family& f) { f.own->SetLocalPosition(Vector3(4, 1, -2)); }},
        {"the object turns", [](Family& f) { f.own->SetLocalEulerAngles(Vector3(20, 35, -60)); }},
        {"the object is scaled", [](Family& f) { f.own->SetLocalScale(Vector3(3, -1, 0.25f)); }},
        {"the parent moves", [](Family& f) { f.parent->SetLocalPosition(Vector3(-3, 2, 0)); }},
        {"the parent turns", [](Family& f) { f.parent->SetLocalEulerAngles(Vector3(0, 90, 45)); }},
        {"the parent is scaled", [](Family& f) { f.parent->SetLocalScale(Vector3(0.5f, 4, 2)); }},
        {"the grandparent is scaled", [](Family& f) { f.grandparent->SetLocalScale(Vector3(3, 3, 3)); }},
        {"the object leaves its parent", [](Family& f) { f.own->SetParent(nullptr); }},
        {"the object leaves its parent keeping its local values",
         [](Family& f) { f.own->SetParent(nullptr, false); }},
        {"the object joins the grandparent", [](Family& f) { f.own->SetParent(f.grandparent, false); }},
        {"a root object moves, then is scaled",
         [](Family& f) {
             f.own->SetParent(nullptr);
             f.own->SetPosition(Vector3(9, 9, 9));
             (void)f.renderer->GetKeptLossyScale();
             f.own->SetLocalScale(Vector3(0.75f, 0.75f, 0.75f));
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Engine::Get().Reset();
        Family family = MakeFamily();
        const Vector3 before = family.renderer->GetKeptLossyScale();
        ASSERT_TRUE(SameBits(before, family.own->GetLossyScale()));
        change.apply(family);
        EXPECT_TRUE(SameBits(family.renderer->GetKeptLossyScale(), family.own->GetLossyScale()));
        // And again, now that it was kept.
        EXPECT_TRUE(SameBits(family.renderer->GetKeptLossyScale(), family.own->GetLossyScale()));
    }
}

TEST_F(KeptPlacement, TextureCoordinatesFollowTheTexturesSize) {
    const auto texture = Texture::Create(Image(64, 32, Color32{1, 2, 3, 255}));
    const Sprite sprite(texture, Rect(16, 8, 32, 16));
    EXPECT_EQ(sprite.GetUvRect(), Rect(0.25f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(sprite.GetUvRect(), Rect(0.25f, 0.25f, 0.5f, 0.5f));
    texture->GetMutableImage() = Image(128, 16, Color32{1, 2, 3, 255});
    texture->MarkChanged();
    EXPECT_EQ(sprite.GetUvRect(), Rect(0.125f, 0.5f, 0.25f, 1.0f));
    texture->GetMutableImage() = Image(0, 0, Color32{});
    EXPECT_EQ(sprite.GetUvRect(), Rect(0, 0, 1, 1));

    const Sprite whole(nullptr);
    EXPECT_EQ(whole.GetUvRect(), Rect(0, 0, 1, 1));
}

// Notes where the pass says it stands in camera space.
class OriginRenderer final : public Renderer {
public:
    void Draw(const RenderContext& context) override { origins.push_back(context.origin); }
    std::vector<Vector3> origins;
};

// The pass takes every position to camera space itself; it must give what the camera's
// own conversion gives, bit for bit, for the sort and for placing the picture alike.
TEST_F(KeptPlacement, ThePassPlacesEveryRendererWhereTheCameraConversionDoes) {
    Camera* camera = MakeMainCamera();
    camera->GetTransform()->SetEulerAngles(Vector3(37.5f, -12.25f, 3.0f));
    std::vector<OriginRenderer*> renderers;
    for (int i = 0; i < 60; ++i) {
        const Vector3 position(static_cast<float>(i % 7) * 1.37f - 4.0f, static_cast<float>(i % 3) * 0.71f,
                               static_cast<float>(i % 11) * 2.93f - 9.0f);
        renderers.push_back(MakeRenderer<OriginRenderer>("r" + std::to_string(i), position));
    }
    SoftwareRenderDevice device(108, 192);
    for (int frame = 0; frame < 2; ++frame) {
        RenderPipeline::RenderFrame(device);
        renderers[3]->GetTransform()->SetPosition(Vector3(0.3f, 5.5f, 40.0f));
    }
    const CameraProjection projection = camera->GetProjectionFor(108, 192);
    for (OriginRenderer* renderer : renderers) {
        ASSERT_EQ(renderer->origins.size(), 2u);
        EXPECT_TRUE(SameBits(renderer->origins.back(),
                             projection.WorldToCameraPoint(renderer->GetTransform()->GetPosition())))
            << renderer->GetName();
    }
}

}  // namespace
}  // namespace engine::testing

// Materials and shaders: the main colour a renderer's material carries changes what is
// drawn (the hero's hit flash), a renderer's own material is its own, and the grey
// shader draws pictures in grey.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "tests/engine_render/RenderFixture.h"

namespace engine::testing {
namespace {

// MakeShapeAtCentre puts a shape where the main camera looks, and CentrePixel draws a frame and
// reads that spot. A test changes the material between two readings to see its effect.
class Materials : public RenderTest {
protected:
    // The colour at the middle of the screen, where the shape at the ground centre shows.
    Color32 CentrePixel() {
        // A tenth of 1080 x 1920 each way keeps the screen's proportions, so pixel (54, 96) is its
        // middle. Each call draws a new frame on a new device, so nothing carries over from the
        // last reading.
        SoftwareRenderDevice device(108, 192);
        RenderPipeline::RenderFrame(device);
        return device.GetImage().GetPixel(54, 96);
    }
    // Call it once per test, since it also makes the main camera. The z of -2.8647 is where that
    // camera's axis meets the ground, and the shape's half grey reads back as 0.5 * 255, rounded
    // to 128.
    ShapeRenderer* MakeShapeAtCentre() {
        MakeMainCamera();
        ShapeRenderer* shape = MakeRenderer<ShapeRenderer>("hero", Vector3(0, 0, -2.8647f));
        shape->size = Vector2(4, 4);
        shape->color = Color(0.5f, 0.5f, 0.5f, 1);
        return shape;
    }
};

TEST_F(Materials, ShaderLookupByName) {
    for (const char* name :
         {"Standard", "Sprites/Default", "Unlit/Color", "UI/Default", "Custom/AddColor", "Custom/UI-Gray"}) {
        SCOPED_TRACE(name);
        const Shader* shader = Shader::Find(name);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->GetName(), name);
    }
    // An unknown or empty name gives null instead of a default shader. The tests below dereference
    // the result directly, so they depend on the names listed above being found.
    EXPECT_EQ(Shader::Find("Custom/Missing"), nullptr);
    EXPECT_EQ(Shader::Find(""), nullptr);
}

TEST_F(Materials, MainColourTintsWhatTheRendererDraws) {
    ShapeRenderer* shape = MakeShapeAtCentre();
    EXPECT_EQ(CentrePixel(), (Color32{128, 128, 128, 255}));
    // The main colour multiplies the shape's own: red keeps 0.5 * 1, while green and blue become
    // 0.5 * 0.
    shape->GetMaterial().color = Color::Red();
    EXPECT_EQ(CentrePixel(), (Color32{128, 0, 0, 255}));
}

TEST_F(Materials, AddingShaderFlashesRedAndBlackRestoresTheLook) {
    ShapeRenderer* shape = MakeShapeAtCentre();
    shape->SetSharedMaterial(Material::Create(*Shader::Find("Custom/AddColor")));
    EXPECT_EQ(CentrePixel(), (Color32{128, 128, 128, 255}));  // fresh: black adds nothing
    // The colour is added here: red reaches 0.5 + 1 and is clamped to 255, while green and blue
    // stay at 128. The renderer's own copy must keep the shader it was copied from, or red would
    // multiply and give 128, 0, 0.
    shape->GetMaterial().color = Color::Red();
    EXPECT_EQ(CentrePixel(), (Color32{255, 128, 128, 255}));
    shape->GetMaterial().color = Color::Black();
    EXPECT_EQ(CentrePixel(), (Color32{128, 128, 128, 255}));
}

TEST_F(Materials, OwnMaterialIsCopiedFromASharedOne) {
    auto shared = Material::Create();
    ShapeRenderer* a = MakeRenderer<ShapeRenderer>("a", Vector3::Zero());
    ShapeRenderer* b = MakeRenderer<ShapeRenderer>("b", Vector3::Zero());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial call swaps the shared material for a copy before handing it out, so
    // the write reaches neither the shared one nor b. From then on a's GetSharedMaterial returns
    // that copy.
    a->GetMaterial().color = Color::Red();
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(b->GetSharedMaterial()->color, Color::White());
    EXPECT_EQ(a->GetSharedMaterial()->color, Color::Red());
    // Once its own, the same material is handed out again.
    EXPECT_EQ(&a->GetMaterial(), a->GetSharedMaterial().get());
    EXPECT_EQ(a->GetMaterials().size(), 1u);
    EXPECT_EQ(a->GetMaterials().front(), a->GetSharedMaterial().get());
}

TEST_F(Materials, ClonesShareTheirOriginalsMaterialUntilTheyTakeTheirOwn) {
    ShapeRenderer* original = MakeRenderer<ShapeRenderer>("bullet", Vector3::Zero());
    original->GetMaterial().color = Color::Blue();
    GameObject* copy = Object::Instantiate(original->GetGameObject());
    auto* cloned = copy->GetComponent<ShapeRenderer>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetSharedMaterial(), original->GetSharedMaterial());
    // The material was the original's own, but the clone must not treat it as its own too: without
    // a fresh copy here, the original would turn red as well.
    cloned->GetMaterial().color = Color::Red();
    EXPECT_EQ(original->GetSharedMaterial()->color, Color::Blue());
}

// Grey is weighted by channel: full red gives 0.299 * 255, about 76, and full blue 0.114 * 255,
// about 29. Alpha passes through unchanged. Textures are converted into a separate texture that
// later calls return again, and plain colours get the same weights.
TEST_F(Materials, GreyShaderDrawsPicturesInGrey) {
    const Material grey(*Shader::Find("Custom/UI-Gray"));
    Image picture(2, 1);
    picture.SetPixel(0, 0, Color32{255, 0, 0, 255});
    picture.SetPixel(1, 0, Color32{0, 0, 255, 128});
    Texture texture(picture);
    const Texture* shown = grey.ResolveTexture(&texture);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, &texture);
    EXPECT_EQ(shown->GetImage().GetPixel(0, 0), (Color32{76, 76, 76, 255}));
    EXPECT_EQ(shown->GetImage().GetPixel(1, 0), (Color32{29, 29, 29, 128}));
    EXPECT_EQ(grey.ResolveTexture(&texture), shown);  // made once
    const Color tinted = grey.ResolveColor(Color(1, 0, 0, 0.5f));
    EXPECT_NEAR(tinted.r, 0.299f, 1e-5);
    EXPECT_NEAR(tinted.b, 0.299f, 1e-5);
    EXPECT_FLOAT_EQ(tinted.a, 0.5f);
    // A default material has nothing to convert, so it hands back the texture it was given.
    const Material plain;
    EXPECT_EQ(plain.ResolveTexture(&texture), &texture);
}

}  // namespace
}  // namespace engine::testing

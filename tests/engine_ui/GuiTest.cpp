// Immediate-mode labels: a debug display writes a label from OnGUI in a screen rectangle
// (top-left origin) with a style; the label is readable after the pass and drawn at its
// rectangle in its colour; a disabled display writes nothing.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/ui/Gui.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

class Readout final : public GuiBehaviour {
public:
    std::string text = "(60 fps)";
    bool fail = false;

protected:
    void OnGUI() override {
        if (fail) throw std::runtime_error("readout broke");
        GuiStyle style;
        style.fontSize = 1920 * 5 / 100;
        style.textColor = Color(0, 0, 0.5f, 1);
        Gui::Label(Rect(0, 0, 1080, 1920 * 2 / 100.0f), text, style);
    }
};

class GuiTest : public UITest {};

TEST_F(GuiTest, LabelIsRecordedAndDrawnInItsRectangle) {
    auto* readout = GameObject::Create("FPS")->AddComponent<Readout>();
    SoftwareRenderDevice device(1080, 1920);
    device.Clear(Color::White());
    UISystem::Get().Draw(device);
    const auto labels = Gui::GetLabels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "(60 fps)");
    EXPECT_EQ(labels[0].style.fontSize, 96);
    // Dark blue glyph pixels near the top-left corner, none further down.
    int blue = 0;
    for (int y = 1920 - 120; y < 1920; ++y) {
        for (int x = 0; x < 500; ++x) {
            const Color32 p = device.GetImage().GetPixel(x, y);
            if (p.b > 60 && p.r < 100 && p.g < 100) ++blue;
        }
    }
    EXPECT_GT(blue, 200);
    EXPECT_EQ(device.GetImage().GetPixel(540, 960), (Color32{255, 255, 255, 255}));
    readout->SetEnabled(false);
    Gui::Run();
    EXPECT_TRUE(Gui::GetLabels().empty());
}

TEST_F(GuiTest, LabelOutsideOnGuiIsIgnoredAndAThrowingDisplayIsLogged) {
    Gui::Label(Rect(0, 0, 10, 10), "stray");
    auto* readout = GameObject::Create("FPS")->AddComponent<Readout>();
    readout->fail = true;
    GameObject::Create("Other")->AddComponent<Readout>()->text = "other";
    LogCapture capture;
    Gui::Run();
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "readout broke"));
    ASSERT_EQ(Gui::GetLabels().size(), 1u);
    EXPECT_EQ(Gui::GetLabels()[0].text, "other");
}

}  // namespace
}  // namespace engine::testing

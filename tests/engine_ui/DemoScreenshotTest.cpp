// A demo screen drawn headless through the render pass, as the runner's screenshots are:
// a panel, two buttons, a text with a colour tag, a slider, a radial countdown ring, a
// toggle and a scroll list clipped by its mask. The PNG stays in the build folder
// (ui_demo_screen.png) for a look; the test checks colours at known places.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/PngCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

// Builds a screen of widgets under one canvas, captures it once and compares single pixels with
// the colours the widgets were given. SetUp does the building, including two frames around the
// scroll position so that layout has settled before the capture. The colours below are shared by
// both halves: a widget is painted with one and its pixel is later compared with the same one. At
// 1080 x 1920 a canvas unit is a pixel, which lets the test use layout coordinates as pixel
// offsets.
const Color kBackground(0.13f, 0.16f, 0.22f);
const Color kPanel(0.25f, 0.30f, 0.40f);
const Color kStart(0.95f, 0.60f, 0.10f);
const Color kShop(0.10f, 0.65f, 0.65f);
const Color kTrack(0.10f, 0.10f, 0.10f);
const Color kFill(0.20f, 0.80f, 0.30f);
const Color kRing(0.90f, 0.20f, 0.20f);
const Color kViewport(0.12f, 0.12f, 0.15f);
const Color kRowA(0.40f, 0.50f, 0.90f);
const Color kRowB(0.30f, 0.40f, 0.80f);

// A white ring (alpha outside it), as the countdown ring's art.
std::shared_ptr<Sprite> RingSprite() {
    engine::Image pixels(128, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // The centre of 128 pixels lies between pixels 63 and 64, hence 63.5. Drawn 240 wide,
            // the radii 40 and 63 grow by 1.875 to 75 and 118.
            const float r = std::hypot(static_cast<float>(x) - 63.5f, static_cast<float>(y) - 63.5f);
            if (r >= 40.0f && r <= 63.0f) pixels.SetPixel(x, y, Color32{255, 255, 255, 255});
        }
    }
    return std::make_shared<Sprite>(Texture::Create(std::move(pixels)), "ring");
}

// A white frame with a dark 6-pixel edge, sliced 16 pixels in from each side.
std::shared_ptr<Sprite> FrameSprite() {
    engine::Image pixels(64, 64, Color32{255, 255, 255, 255});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (x < 6 || y < 6 || x >= 58 || y >= 58) pixels.SetPixel(x, y, Color32{40, 40, 40, 255});
        }
    }
    auto sprite = std::make_shared<Sprite>(Texture::Create(std::move(pixels)), "frame");
    // The border is wider than the 6-pixel edge, so the dark line lies wholly in the parts that
    // slicing does not stretch across its width and stays thin on a 900 x 1500 panel.
    sprite->border = Vector4(16, 16, 16, 16);
    return sprite;
}

class DemoScreenshot : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        Transform* root = canvas->GetTransform();
        Stretch(Make<UIImage>(root, "Background", Vector2(), Vector2()), kBackground);
        UIImage* panelImage = Make<UIImage>(root, "Panel", Vector2(), Vector2(900, 1500));
        panelImage->color = kPanel;
        panelImage->SetSprite(FrameSprite());
        panelImage->type = UIImage::Type::Sliced;
        // The panel is centred on the canvas, so positions given relative to it are also offsets
        // from the middle of the screen.
        RectTransform* panel = &panelImage->GetRectTransform();

        Text* title = Label(panel, "Title", Vector2(0, 650), Vector2(860, 100), "Volley Knight", 72);
        title->GetGameObject()->AddComponent<Outline>()->effectDistance = Vector2(2, 2);
        Label(panel, "TxtProps", Vector2(0, 520), Vector2(860, 80), "Attack + 5(<color=#00ff00>+5</color>)",
              56);

        MakeButton(panel, "StartButton", Vector2(-220, 380), kStart, "Start");
        MakeButton(panel, "ShopButton", Vector2(220, 380), kShop, "Shop");

        auto* slider = Make<Slider>(panel, "LoadingSlide", Vector2(0, 220), Vector2(700, 40));
        slider->GetGameObject()->AddComponent<UIImage>()->color = kTrack;
        RectTransform* fill = MakeRect(slider->GetTransform(), "Fill", Vector2(), Vector2());
        fill->SetAnchors(Vector2(0, 0), Vector2(1, 1));  // the slider sets the x anchors
        fill->GetGameObject()->AddComponent<UIImage>()->color = kFill;
        slider->fillRect = fill;
        RectTransform* handleArea =
            MakeRect(slider->GetTransform(), "Handle Slide Area", Vector2(), Vector2());
        // The area spans the slider's full width, so the handle's centre follows the value from
        // one end to the other.
        handleArea->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        RectTransform* handle = MakeRect(handleArea, "Handle", Vector2(), Vector2(40, 60));
        handle->GetGameObject()->AddComponent<UIImage>();
        slider->handleRect = handle;
        // Set after both rects are assigned, so that the value has a fill and a handle to place.
        slider->SetValue(0.6f);

        auto* ring = Make<UIImage>(panel, "ProgressCircle", Vector2(-250, 20), Vector2(240, 240));
        ring->color = kRing;
        ring->SetSprite(RingSprite());
        ring->type = UIImage::Type::Filled;
        ring->fillMethod = UIImage::FillMethod::Radial360;
        ring->fillOrigin = static_cast<int>(UIImage::Origin360::Top);
        // 0.7 of a turn is 252 degrees clockwise from the top, which ends 18 degrees short of the
        // left-hand side.
        ring->SetFillAmount(0.7f);
        Label(&ring->GetRectTransform(), "ProgressText", Vector2(), Vector2(240, 240), "5", 96)
            ->SetAlignment(TextAnchor::MiddleCenter);

        auto* toggle = Make<Toggle>(panel, "ToggleUseEffect", Vector2(200, 20), Vector2(90, 90));
        toggle->GetGameObject()->AddComponent<UIImage>()->color = Color::White();
        auto* check = Make<UIImage>(toggle->GetTransform(), "Checkmark", Vector2(), Vector2(60, 60));
        check->color = kFill;
        toggle->graphic = check;
        Label(panel, "ToggleLabel", Vector2(330, 20), Vector2(160, 90), "Effects", 40)
            ->SetAlignment(TextAnchor::MiddleLeft);

        RectTransform* view =
            &Colored(Make<UIImage>(panel, "ScrollView", Vector2(0, -420), Vector2(700, 520)), kViewport)
                 .GetRectTransform();
        view->GetGameObject()->AddComponent<RectMask>();
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        RectTransform* content = MakeRect(view, "Content", Vector2(), Vector2(0, 0));
        // Hangs the content from the viewport's top edge at the viewport's width. The zero height
        // is a placeholder for the size fitter to replace.
        content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        content->SetPivot(Vector2(0.5f, 1));
        auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 10;
        column->padding = RectOffset{20, 20, 10, 10};
        // With neither expanding nor height control the rows keep their 120 units. The content
        // then needs 10 * 120 + 9 * 10 + 20 = 1310, well over the viewport's 520.
        column->childForceExpandHeight = false;
        column->childControlHeight = false;
        content->GetGameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            auto* row = Make<UIImage>(content, "row", Vector2(), Vector2(100, 120));
            row->color = i % 2 == 0 ? kRowA : kRowB;
            Label(&row->GetRectTransform(), "Text", Vector2(), Vector2(600, 120),
                  "Row " + std::to_string(i + 1), 48)
                ->SetAlignment(TextAnchor::MiddleLeft);
        }
        scroll->content = content;
        scroll->horizontal = false;
        // Layout has to give the content its height first, as a normalized position means nothing
        // without a distance to scroll.
        Frame();
        // 1 is the top of the list, so 0.8 moves it down by 0.2 of the 1310 - 520 = 790 to spare,
        // which is 158 units. The frame after it lets the new position take effect.
        scroll->SetVerticalNormalizedPosition(0.8f);
        Frame();
    }

    static void Stretch(UIImage* image, Color color) {
        image->GetRectTransform().SetAnchors(Vector2(0, 0), Vector2(1, 1));
        image->GetRectTransform().SetSizeDelta(Vector2());
        image->color = color;
    }
    // Hands the image back as a reference so that colouring fits into the middle of an expression.
    static UIImage& Colored(UIImage* image, Color color) {
        image->color = color;
        return *image;
    }
    // Centres the text by default and returns it, so a caller can still change alignment or
    // colour. Labels take no raycasts, which leaves the pointer to the widget beneath.
    Text* Label(RectTransform* parent, const char* name, Vector2 at, Vector2 size, const std::string& value,
                int fontSize) {
        auto* text = Make<Text>(parent, name, at, size);
        text->SetFontSize(fontSize);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetText(value);
        text->raycastTarget = false;
        return text;
    }
    void MakeButton(RectTransform* parent, const char* name, Vector2 at, Color color, const char* caption) {
        auto* button = Make<Button>(parent, name, at, Vector2(380, 120));
        button->GetGameObject()->AddComponent<UIImage>()->color = color;
        // The caption fills the whole button and is centred, so the button's own colour is found
        // near its left and right ends.
        Label(static_cast<RectTransform*>(button->GetTransform()), "Text", Vector2(), Vector2(380, 120),
              caption, 56)
            ->color = Color::Black();
    }

    static Color Color32ToColor(Color32 c) { return Color(c); }
    // Compares in 8-bit steps and leaves alpha out. The channels are widened to int before
    // subtracting, so a negative difference does not wrap; the tolerance absorbs rounding in
    // blending.
    static bool Near(Color32 pixel, Color expected, int tolerance = 3) {
        const Color32 e = expected.ToColor32();
        return std::abs(pixel.r - e.r) <= tolerance && std::abs(pixel.g - e.g) <= tolerance &&
               std::abs(pixel.b - e.b) <= tolerance;
    }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(DemoScreenshot, DemoScreenDrawsEveryWidgetWhereItBelongs) {
    const engine::Image shot = Screenshot::Capture();
    ASSERT_EQ(shot.GetWidth(), 1080);
    ASSERT_EQ(shot.GetHeight(), 1920);
    ASSERT_TRUE(PngCodec::Save(shot, "ui_demo_screen.png"));
    // Takes offsets from the middle of the screen, with y pointing up as in the layout.
    const auto at = [&](float x, float y) {
        return shot.GetPixel(540 + static_cast<int>(x), 960 + static_cast<int>(y));
    };

    // The panel reaches 450 to each side, so x = -520 is plain background.
    EXPECT_TRUE(Near(at(-520, 900), kBackground));
    EXPECT_TRUE(Near(at(430, 100), kPanel));
    // x = -448 is 2 pixels inside the panel's left side and so within the dark edge. The sprite's
    // grey is multiplied by the panel's tint.
    EXPECT_TRUE(Near(at(-448, 100), Color32ToColor(Color32{40, 40, 40, 255}) * kPanel));  // the sliced edge
    // Buttons, away from their captions.
    EXPECT_TRUE(Near(at(-390, 380), kStart));
    // The button runs from 30 to 410, so 390 is 20 in from its right end.
    EXPECT_TRUE(Near(at(390, 380), kShop));
    // The colour tag: green glyph pixels in the properties line, white ones too.
    int green = 0;
    int white = 0;
    // Scans a band inside the properties label, which is 80 high around y = 520. The limits lie
    // far from the panel's colour, so softened glyph edges mostly drop out, and the counts are
    // lower bounds rather than exact figures.
    for (int y = 960 + 490; y < 960 + 550; ++y) {
        for (int x = 100; x < 980; ++x) {
            const Color32 p = shot.GetPixel(x, y);
            if (p.g > 200 && p.r < 90 && p.b < 90) ++green;
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
        }
    }
    EXPECT_GT(green, 50);
    EXPECT_GT(white, 200);
    // Slider at 0.6: filled up to x = -350 + 420 = 70, where the handle stands.
    EXPECT_TRUE(Near(at(-140, 220), kFill));
    EXPECT_TRUE(Near(at(300, 220), kTrack));
    // The track ends at y = 240 and the handle at 250, so white at 245 can come only from the
    // handle.
    EXPECT_TRUE(Near(at(70, 245), Color::White()));
    // The ring (its band 75 to 118 units from the centre), 0.7 clockwise from twelve
    // o'clock: the upper-left quarter stays empty, and so does the hole.
    EXPECT_TRUE(Near(at(-250 + 65, 20 + 65), kRing));
    // 65 across and 65 down is about 92 from the centre, in the middle of the band. The three
    // filled quarters sit at 45, 135 and 225 degrees, short of the 252 where the sweep stops.
    EXPECT_TRUE(Near(at(-250 + 65, 20 - 65), kRing));
    EXPECT_TRUE(Near(at(-250 - 65, 20 - 65), kRing));
    EXPECT_TRUE(Near(at(-250 - 65, 20 + 65), kPanel));
    // This point is about 263 degrees round and 101 out: within the band, but 11 degrees beyond
    // the end.
    EXPECT_TRUE(Near(at(-250 - 100, 20 - 12), kPanel));  // past the end of the sweep
    EXPECT_TRUE(Near(at(-250 + 60, 20), kPanel));        // inside the hole
    // Toggle: on, its check mark drawn over the white box.
    EXPECT_TRUE(Near(at(200, 20), kFill));
    // 40 from the centre is outside the check mark's 30 but inside the box's 45.
    EXPECT_TRUE(Near(at(200 + 40, 20 + 40), Color::White()));
    // The list: rows inside the viewport, nothing of them outside its mask.
    int rowPixels = 0;
    // The viewport spans y -680..-160.
    for (int x = -330; x <= 330; x += 5) {
        const Color32 inside = at(static_cast<float>(x), -420);
        if (Near(inside, kRowA) || Near(inside, kRowB)) ++rowPixels;
        // 5 units beyond the mask on either side. The list is far longer than the viewport, so
        // without clipping rows would show here instead of the panel.
        EXPECT_TRUE(Near(at(static_cast<float>(x), -155), kPanel)) << x;  // above the viewport
        EXPECT_TRUE(Near(at(static_cast<float>(x), -685), kPanel)) << x;  // below it
    }
    EXPECT_GT(rowPixels, 60);
    // Confirms that there is something to scroll, without which the mask checks would pass on a
    // list that simply fits.
    EXPECT_GT(scroll->GetContentBounds().height, 520.0f);
}

}  // namespace
}  // namespace engine::testing

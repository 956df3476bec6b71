// The splash's pictures as the cloud names them: a PNG served by the loopback server and
// cached beside the preferences, and the cloud values that switch the splash on.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "promo/splash/SplashDecision.h"
#include "promo/util/CloudHelper.h"
#include "tests/promo_features/PromoFixture.h"

namespace promo_testing {

// A picture in two halves, so a screenshot can tell it is drawn the right way up.
inline std::string PicturePng(int width, int height, engine::Color32 top, engine::Color32 bottom) {
    engine::Image image(width, height, bottom);
    // Rows count from the bottom.
    for (int y = height / 2; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.SetPixel(x, y, top);
    }
    const std::vector<uint8_t> bytes = engine::PngCodec::Encode(image);
    return {bytes.begin(), bytes.end()};
}

class SplashTest : public PromoTest {
public:
    using Cloud_ = Orbivo::CloudHelper;

    void SetUp() override {
        PromoTest::SetUp();
        m_picture = PicturePng(108, 192, {200, 40, 60, 255}, {30, 90, 200, 255});
        m_button = PicturePng(60, 16, {250, 220, 60, 255}, {250, 220, 60, 255});
        m_server.Routes().Get("/splash.png", [this](const httplib::Request&, httplib::Response& res) {
            ++m_pictureFetches;
            res.set_content(m_picture, "image/png");
        });
        m_server.Routes().Get("/button.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(m_button, "image/png");
        });
        m_server.Start();
    }

    // The values of a splash that is on, with both pictures named.
    void SwitchOn() {
        Cloud(Cloud_::PROMOTE_GAME_SPLASH_PIC_URL_1080_1920,
              m_server.Url("/splash.png") + "&" + Md5Of(m_picture));
        Cloud(Cloud_::PROMOTE_GAME_SPLASH_BTN_URL, m_server.Url("/button.png") + "&" + Md5Of(m_button));
        Cloud(Cloud_::PROMOTE_GAME_SPLASH_LOAD_ENABLE, "1");
        Cloud(Cloud_::PROMOTE_GAME_SPLASH_SHOW_ENABLE, "1");
        Cloud(Cloud_::PROMOTE_GAME_SPLASH_PACKAGE, "com.vostrand.othergame");
        Cloud(Cloud_::PROMOTE_GAME_SPLASH_LABEL_NUM, "L7");
        Cloud(Cloud_::PROMOTE_GAME_SPLASH_PKG_URL,
              "https://play.google.com/store/apps/details?id=com.vostrand.othergame");
    }
    void CachePictures() const {
        Write(Orbivo::SplashDecision::SplashPath(), m_picture);
        Write(Orbivo::SplashDecision::ButtonPath(), m_button);
    }

    std::string m_picture;
    std::string m_button;
    std::atomic<int> m_pictureFetches{0};
};

}  // namespace promo_testing

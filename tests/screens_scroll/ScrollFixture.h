// A canvas at the 1080 x 1920 design (one canvas unit per pixel) holding a horizontal paged
// view of equal pages laid out by a grid, for the paged scroll view and its nesting control.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UIImage.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "screens/ScreensInstall.h"
#include "screens/ScrollRectBase.h"
#include "tests/engine_ui/UITestSupport.h"

namespace scrolltest {

using engine::GridLayoutGroup;
using engine::RectTransform;
using engine::Vector2;

// Every raise of the glide's two events, in order.
inline std::vector<std::string>& GlideEvents() {
    static std::vector<std::string> events;
    return events;
}
inline void OnBegin(const std::any&) {
    GlideEvents().push_back("begin");
}
inline void OnEnd(const std::any&) {
    GlideEvents().push_back("end");
}

class PagedViewTest : public engine::testing::UITest {
protected:
    static constexpr float kPage = 1080.0f;

    void SetUp() override {
        UITest::SetUp();
        InstallScreens();
        canvas = MakeCanvas();
        GlideEvents().clear();
        EventManager& events = EventManager::Instance();
        events.AddListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, EventManager::EVENT(&OnBegin));
        events.AddListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, EventManager::EVENT(&OnEnd));
    }
    void TearDown() override {
        EventManager& events = EventManager::Instance();
        events.RemoveListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, EventManager::EVENT(&OnBegin));
        events.RemoveListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, EventManager::EVENT(&OnEnd));
        UITest::TearDown();
    }

    // A view of `pages` cells of `cell` x 600 centred on the canvas, in paged mode.
    ScrollRectBase* MakePagedView(int pages, float cell = kPage, bool horizontal = true) {
        RectTransform* viewRect = MakeRect(canvas->GetTransform(), "view", Vector2(), Vector2(1080, 600));
        viewRect->GetGameObject()->AddComponent<engine::UIImage>();
        RectTransform* contentRect = MakeRect(viewRect, "content", Vector2(), Vector2());
        contentRect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        contentRect->SetPivot(horizontal ? Vector2(0, 0.5f) : Vector2(0.5f, 1));
        contentRect->SetSizeDelta(Vector2());
        GridLayoutGroup* layout = contentRect->GetGameObject()->AddComponent<GridLayoutGroup>();
        layout->cellSize = horizontal ? Vector2(cell, 600) : Vector2(1080, cell);
        layout->constraint = horizontal ? GridLayoutGroup::Constraint::FixedRowCount
                                        : GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 1;
        for (int i = 0; i < pages; ++i)
            MakeRect(contentRect, "page" + std::to_string(i), Vector2(), Vector2());
        auto* view = viewRect->GetGameObject()->AddComponent<ScrollRectBase>();
        view->content = contentRect;
        view->horizontal = horizontal;
        view->vertical = !horizontal;
        grid = layout;
        view->SetWhole(layout, pages);
        Frame();
        return view;
    }

    // A finger on the canvas's centre: down, `steps` moves of `step` pixels, then up at the
    // last spot unless `release` is false; returns where the finger is.
    Vector2 Swipe(Vector2 step, int steps, bool release = true) {
        Vector2 at = ScreenOf(Vector2());
        Down(1, at);
        Frame();
        for (int i = 0; i < steps; ++i) {
            at += step;
            Move(1, at);
            Frame();
        }
        if (release) {
            Up(1, at);
            Frame();
        }
        return at;
    }

    engine::Canvas* canvas = nullptr;
    GridLayoutGroup* grid = nullptr;
};

}  // namespace scrolltest

// Layout groups and fitters: grid cells by size, spacing, constraint and start corner;
// rows and columns sharing their room; a fitter sizing a list's content; and rebuilds
// that happen only when something the layout depends on changed.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

class LayoutTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        panel = MakeRect(canvas->GetTransform(), "Content", Vector2(), Vector2(500, 400));
    }
    std::vector<RectTransform*> Children(int count, Vector2 size = Vector2(50, 50)) {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i) children.push_back(MakeRect(panel, "cell", Vector2(), size));
        return children;
    }
    // A child's top-left corner measured from the panel's top-left, y down.
    Vector2 TopLeftOf(const RectTransform* child) const {
        const auto panelCorners = panel->GetWorldCorners();
        const auto corners = child->GetWorldCorners();
        return Vector2(corners[1].x - panelCorners[1].x, panelCorners[1].y - corners[1].y);
    }
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

struct GridRow {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    int constraintCount;
    TextAnchor alignment;
    Vector2 expected[5];  // top-left of each of five cells
};

TEST_F(LayoutTest, GridPlacesCellsByCornerAxisConstraintAndAlignment) {
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(100, 80);
    grid->spacing = Vector2(10, 20);
    grid->padding = RectOffset{5, 5, 7, 7};
    const auto children = Children(5);
    using C = GridLayoutGroup::Corner;
    using A = GridLayoutGroup::Axis;
    using K = GridLayoutGroup::Constraint;
    // 500 wide: (500 - 10 + 10) / 110 = 4 columns fit.
    const GridRow rows[] = {
        {"flexible rows",
         C::UpperLeft,
         A::Horizontal,
         K::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{5, 7}, {115, 7}, {225, 7}, {335, 7}, {5, 107}}},
        {"from the upper right",
         C::UpperRight,
         A::Horizontal,
         K::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{335, 7}, {225, 7}, {115, 7}, {5, 7}, {335, 107}}},
        {"from the lower left",
         C::LowerLeft,
         A::Horizontal,
         K::Flexible,
         0,
         TextAnchor::UpperLeft,
         {{5, 107}, {115, 107}, {225, 107}, {335, 107}, {5, 7}}},
        {"two columns",
         C::UpperLeft,
         A::Horizontal,
         K::FixedColumnCount,
         2,
         TextAnchor::UpperLeft,
         {{5, 7}, {115, 7}, {5, 107}, {115, 107}, {5, 207}}},
        {"two rows, column first",
         C::UpperLeft,
         A::Vertical,
         K::FixedRowCount,
         2,
         TextAnchor::UpperLeft,
         {{5, 7}, {5, 107}, {115, 7}, {115, 107}, {225, 7}}},
        {"centred block",
         C::UpperLeft,
         A::Horizontal,
         K::FixedColumnCount,
         3,
         TextAnchor::MiddleCenter,
         // 3 x 100 + 2 x 10 = 320 wide in 490: 85 spare each side; 180 high in 386: 103 above.
         {{90, 110}, {200, 110}, {310, 110}, {90, 210}, {200, 210}}},
    };
    for (const GridRow& row : rows) {
        SCOPED_TRACE(row.name);
        grid->startCorner = row.corner;
        grid->startAxis = row.axis;
        grid->constraint = row.constraint;
        grid->constraintCount = row.constraintCount;
        grid->childAlignment = row.alignment;
        UISystem::Get().UpdateCanvases();
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(children[i]->GetSize(), Vector2(100, 80));
            const Vector2 at = TopLeftOf(children[i]);
            EXPECT_NEAR(at.x, row.expected[i].x, 0.01f);
            EXPECT_NEAR(at.y, row.expected[i].y, 0.01f);
        }
    }
}

TEST_F(LayoutTest, GridCellSizeFollowsTheScreenAsTheMenuSetsIt) {
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    const auto pages = Children(3);
    UISystem::Get().UpdateCanvases();
    grid->cellSize = Vector2(1440, 2560);  // written straight into the field
    UISystem::Get().UpdateCanvases();
    EXPECT_EQ(pages[2]->GetSize(), Vector2(1440, 2560));
    EXPECT_NEAR(TopLeftOf(pages[2]).x, 2880.0f, 0.01f);
}

TEST_F(LayoutTest, HorizontalRowSharesItsWidth) {
    auto* row = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->padding = RectOffset{20, 20, 0, 0};
    const auto children = Children(3);
    UISystem::Get().UpdateCanvases();
    // (500 - 40 - 20) / 3 each, flexible by force expand, full height.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(children[i]->GetSize().x, 440.0f / 3.0f, 0.01f);
        EXPECT_NEAR(children[i]->GetSize().y, 400.0f, 0.01f);
        EXPECT_NEAR(TopLeftOf(children[i]).x, 20.0f + static_cast<float>(i) * (440.0f / 3.0f + 10.0f), 0.01f);
    }
    // Without size control and expansion the children keep their size and line up.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleRight;
    for (RectTransform* child : children) child->SetSizeDelta(Vector2(50, 50));
    UISystem::Get().UpdateCanvases();
    EXPECT_EQ(children[0]->GetSize(), Vector2(50, 50));
    // 170 of content, right-aligned inside the padding; vertically centred.
    EXPECT_NEAR(TopLeftOf(children[0]).x, 500.0f - 20.0f - 170.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(children[2]).x, 500.0f - 20.0f - 50.0f, 0.01f);
    EXPECT_NEAR(TopLeftOf(children[1]).y, 175.0f, 0.01f);
}

TEST_F(LayoutTest, VerticalListWithFitterGrowsWithItsTexts) {
    panel->SetPivot(Vector2(0.5f, 1));
    auto* column = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 5;
    column->childForceExpandHeight = false;
    auto* fitter = panel->GetGameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<Text*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Make<Text>(panel, "row", Vector2(), Vector2(100, 30)));
        rows.back()->SetFontSize(30);
        rows.back()->SetText("row");
    }
    UISystem::Get().UpdateCanvases();
    const float lineHeight = rows[0]->GetLayout().lineHeight;
    EXPECT_NEAR(panel->GetSize().y, 3.0f * lineHeight + 10.0f, 0.01f);
    EXPECT_NEAR(rows[0]->GetRectTransform().GetSize().x, 500.0f, 0.01f);
    // A row that wraps onto two lines makes the list taller, and the next frame shows it.
    rows[1]->SetText("a much longer row that cannot fit on one line of five hundred units");
    UISystem::Get().UpdateCanvases();
    EXPECT_GT(panel->GetSize().y, 4.0f * lineHeight + 10.0f - 0.01f);
    EXPECT_NEAR(TopLeftOf(&rows[2]->GetRectTransform()).y,
                rows[0]->GetRectTransform().GetSize().y + rows[1]->GetRectTransform().GetSize().y + 10.0f,
                0.01f);
}

TEST_F(LayoutTest, LayoutIsRebuiltOnlyWhenSomethingChanged) {
    auto* grid = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    auto children = Children(4);
    UISystem::Get().UpdateCanvases();
    EXPECT_FALSE(LayoutRebuilder::HasPending());
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 0);
    // A frame with nothing changed marks nothing.
    LayoutRebuilder::PollAll();
    EXPECT_FALSE(LayoutRebuilder::HasPending());
    // Each kind of change marks the grid once.
    grid->spacing = Vector2(3, 3);
    LayoutRebuilder::PollAll();
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 1);
    children[1]->GetGameObject()->SetActive(false);
    LayoutRebuilder::PollAll();
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 1);
    EXPECT_NEAR(TopLeftOf(children[2]).x, 103.0f, 0.01f);  // moved into the freed cell
    panel->SetSizeDelta(Vector2(250, 400));
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 1);
    MakeRect(panel, "added", Vector2(), Vector2(10, 10));
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 1);
    EXPECT_EQ(LayoutRebuilder::RebuildDirty(), 0);
}

// A grid inside a plain holder whose width a column sets: nothing between them carries a
// layout, so the grid learns of its new width only through the mark its own size makes
// while the column is being laid out.
TEST_F(LayoutTest, GridBelowAPlainHolderReflowsWhenTheColumnAboveIsResized) {
    panel->SetSizeDelta(Vector2(600, 400));
    auto* column = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    RectTransform* holder = MakeRect(panel, "holder", Vector2(), Vector2(600, 300));
    RectTransform* gridRect = MakeRect(holder, "grid", Vector2(), Vector2());
    gridRect->SetAnchors(Vector2(0, 0), Vector2(1, 1));  // fills the holder
    auto* grid = gridRect->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(100, 50);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 12; ++i) cells.push_back(MakeRect(gridRect, "cell", Vector2(), Vector2(10, 10)));
    const auto columnsOf = [&] {
        int columns = 0;
        while (columns < 12 && cells[columns]->GetWorldCorners()[1].y == cells[0]->GetWorldCorners()[1].y) {
            ++columns;
        }
        return columns;
    };
    // The right edge of the last cell, from the grid's left edge.
    const auto lastCellRight = [&] {
        return cells[11]->GetWorldCorners()[2].x - gridRect->GetWorldCorners()[0].x;
    };
    UISystem::Get().UpdateCanvases();
    ASSERT_NEAR(gridRect->GetSize().x, 600.0f, 0.01f);
    EXPECT_EQ(columnsOf(), 6);

    panel->SetSizeDelta(Vector2(300, 400));
    UISystem::Get().UpdateCanvases();
    EXPECT_NEAR(gridRect->GetSize().x, 300.0f, 0.01f);
    EXPECT_EQ(columnsOf(), 3);
    EXPECT_NEAR(lastCellRight(), 300.0f, 0.01f);
    EXPECT_FALSE(LayoutRebuilder::HasPending());

    // Forced from game code, the same reflow happens before the call returns.
    panel->SetSizeDelta(Vector2(400, 400));
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_EQ(columnsOf(), 4);
    EXPECT_NEAR(lastCellRight(), 400.0f, 0.01f);
}

// A game component taking part in layout that throws while measured.
class BrokenElement final : public Behaviour, public ILayoutElement {
public:
    void CalculateLayoutInputHorizontal() override { throw std::runtime_error("cannot measure"); }
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float GetMinWidth() const override { return 0; }
    [[nodiscard]] float GetPreferredWidth() const override { return 0; }
    [[nodiscard]] float GetFlexibleWidth() const override { return 0; }
    [[nodiscard]] float GetMinHeight() const override { return 0; }
    [[nodiscard]] float GetPreferredHeight() const override { return 0; }
    [[nodiscard]] float GetFlexibleHeight() const override { return 0; }

protected:
    void OnEnable() override { UISystem::NotifyHierarchyChanged(); }
    void OnDisable() override { UISystem::NotifyHierarchyChanged(); }
};

TEST_F(LayoutTest, ThrowingElementIsLoggedAndLayoutGoesOnNextTime) {
    panel->GetGameObject()->AddComponent<GridLayoutGroup>();
    auto children = Children(2);
    auto* broken = children[0]->GetGameObject()->AddComponent<BrokenElement>();
    LogCapture capture;
    UISystem::Get().UpdateCanvases();
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "cannot measure"));
    EXPECT_FALSE(LayoutRebuilder::IsRebuilding());
    // The failed layout is not retried every frame; the next change runs it again.
    Object::DestroyImmediate(broken);
    LayoutRebuilder::MarkLayoutForRebuild(*panel);
    UISystem::Get().UpdateCanvases();
    EXPECT_NEAR(TopLeftOf(children[1]).x, 100.0f, 0.01f);
}

}  // namespace
}  // namespace engine::testing

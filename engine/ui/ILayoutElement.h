// The layout contracts. An element reports the sizes it wants (texts, images, layout
// groups); a controller sets sizes and positions: a group arranges its children, a
// self-controller (the content size fitter) sizes its own rectangle. The rebuilder asks
// elements bottom-up, then lets controllers act top-down, width first, then height.
#pragma once

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called before the getters of that axis, children before parents.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    [[nodiscard]] virtual float GetMinWidth() const = 0;
    [[nodiscard]] virtual float GetPreferredWidth() const = 0;
    [[nodiscard]] virtual float GetFlexibleWidth() const = 0;
    [[nodiscard]] virtual float GetMinHeight() const = 0;
    [[nodiscard]] virtual float GetPreferredHeight() const = 0;
    [[nodiscard]] virtual float GetFlexibleHeight() const = 0;
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Called parents before children; widths are all set before any height.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Arranges its children.
class ILayoutGroup : public ILayoutController {};

// Sizes its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine

// Sizes its own rectangle to what its layout elements want (a text's preferred size, a
// layout group's total), per axis. A scroll list's content usually carries one above its
// vertical layout, so the content grows with its rows.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController, public ILayoutPolled {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void PollLayoutChanges() override;
    void SetDirty();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);

    FitMode m_lastFits[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr std::pair<std::string_view, ContentSizeFitter::FitMode> values[] = {
        {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
        {"MinSize", ContentSizeFitter::FitMode::MinSize},
        {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
};

ENGINE_COMPONENT(ContentSizeFitter, Behaviour, horizontalFit, verticalFit);

}  // namespace engine

// Registration anchor of the UI component types.
#include "engine/ui/UIComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

int RegisterUIComponents() {
    const bool registered[] = {
        kEngineComponentRegistered_RectTransform,
        kEngineComponentRegistered_Canvas,
        kEngineComponentRegistered_CanvasScaler,
        kEngineComponentRegistered_Graphic,
        kEngineComponentRegistered_UIImage,
        kEngineComponentRegistered_RawImage,
        kEngineComponentRegistered_Text,
        kEngineComponentRegistered_Shadow,
        kEngineComponentRegistered_Outline,
        kEngineComponentRegistered_RectMask,
        kEngineComponentRegistered_Selectable,
        kEngineComponentRegistered_Button,
        kEngineComponentRegistered_Toggle,
        kEngineComponentRegistered_ToggleGroup,
        kEngineComponentRegistered_Slider,
        kEngineComponentRegistered_InputField,
        kEngineComponentRegistered_ScrollRect,
        kEngineComponentRegistered_GridLayoutGroup,
        kEngineComponentRegistered_HorizontalLayoutGroup,
        kEngineComponentRegistered_VerticalLayoutGroup,
        kEngineComponentRegistered_ContentSizeFitter,
    };
    int count = 0;
    for (bool done : registered) count += done ? 1 : 0;
    return count;
}

}  // namespace engine

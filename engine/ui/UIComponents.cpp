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

namespace {

// Passes a list of component types to RegisterTypes as one template pack and returns the length of
// that pack. The count is fixed at compile time, so it tells how many types are listed, not how
// many were new to the registry.
template <typename... Types>
int RegisterAll() {
    RegisterTypes<Types...>();
    return static_cast<int>(sizeof...(Types));
}

}  // namespace

// A new UI component must be added to this list, with its header included above. The 21 types
// listed now make the result 21.
int RegisterUIComponents() {
    return RegisterAll<RectTransform, Canvas, CanvasScaler, Graphic, UIImage, RawImage, Text, Shadow, Outline,
                       RectMask, Selectable, Button, Toggle, ToggleGroup, Slider, InputField, ScrollRect,
                       GridLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, ContentSizeFitter>();
}

}  // namespace engine

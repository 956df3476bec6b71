// The bar's width is set through its size delta, as its anchors are not stretched.
#include "framework/ImageProcess.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

using namespace engine;

void ImageProcess::Awake() {
    Image();
}

UIImage* ImageProcess::Image() {
    if (!image) image = GetComponent<UIImage>();
    return image.Get();
}

void ImageProcess::SetProcess(float v) {
    UIImage* bar = Image();
    if (bar == nullptr) return;
    RectTransform& rect = bar->GetRectTransform();
    rect.SetSizeDelta(Vector2(maxWith * std::clamp(v, 0.0f, 1.0f), rect.GetSizeDelta().y));
}

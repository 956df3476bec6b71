/*
 * Gathers the frame's page and its rectangle's size and position; without a RectTransform the
 * defaults stay, 450 by 450 at the origin.
 */
#include "promo/video/VideoFrameConfig.h"

#include "engine/ui/RectTransform.h"

namespace Orbivo {

VideoFrameConfig::Config VideoFrameConfig::GetConfig() const {
    Config config;
    config.page = showPage;
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(GetTransform())) {
        config.size = {rect->GetRect().width, rect->GetRect().height};
        config.position = {rect->GetAnchoredPosition().x, rect->GetAnchoredPosition().y};
    }
    return config;
}

}  // namespace Orbivo

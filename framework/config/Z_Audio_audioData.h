// Row type of the configuration table Z_Audio_audioData.
// Sound rows; shipped and readable, but nothing requests them.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Z_Audio_audioData : public LocalBean {
    // clang-format off
    LOCAL_ROW("Z_Audio_audioData",
        (int32_t, ID),
        (std::string, Path),
        (float, Volume),
        (int32_t, Type),
        (int32_t, GroupType),
        (int32_t, IsLoop),
        (int32_t, IsIgnoreTimeScale),
        (float, SpatialBlend),
        (int32_t, TriggerEventType),
        (std::string, StopGroupTypes));
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Z_Audio_audioData, Z_Audio_audioData, ID);

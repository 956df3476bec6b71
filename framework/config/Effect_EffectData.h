// Row type of the configuration table Effect_EffectData.
// Effect rows; shipped and readable, but nothing requests them.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Effect_EffectData : public LocalBean {
    // clang-format off
    LOCAL_ROW("Effect_EffectData",
        (std::string, ID),
        (std::string, AudioId),
        (std::string, PrefabPath));
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Effect_EffectData, Effect_EffectData, ID);

// Row type of the configuration table Z_Audio_audioData.
// Sound rows; shipped and readable, but nothing requests them.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Z_Audio_audioData : public LocalBean {
public:
    static constexpr const char* data_file = "Z_Audio_audioData";

    int32_t ID = 0;
    std::string Path;
    float Volume = 0.0f;
    int32_t Type = 0;
    int32_t GroupType = 0;
    int32_t IsLoop = 0;
    int32_t IsIgnoreTimeScale = 0;
    float SpatialBlend = 0.0f;
    int32_t TriggerEventType = 0;
    std::string StopGroupTypes;

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean

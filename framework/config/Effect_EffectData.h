// Row type of the configuration table Effect_EffectData.
// Effect rows; shipped and readable, but nothing requests them.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Effect_EffectData : public LocalBean {
public:
    static constexpr const char* data_file = "Effect_EffectData";

    std::string ID;
    std::string AudioId;
    std::string PrefabPath;

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean

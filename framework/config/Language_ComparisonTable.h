// Row type of the configuration table Language_ComparisonTable (file "Z_Language_ComparisonTable").
// Localised texts looked up by id. The table manager's model of the same file
// (Z_Language_ComparisonTableModel) reads its rows into this type as well.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Language_ComparisonTable : public LocalBean {
public:
    static constexpr const char* data_file = "Z_Language_ComparisonTable";

    int32_t id = 0;     // text id (key)
    std::string notes;  // note for translators; nothing reads it
    std::string english;
    std::string chinese;
    std::string italian;
    std::string spanish;
    std::string turkish;
    std::string arabic;
    std::string india;
    std::string portuguese;
    std::string traditionalchinese;
    std::string german;
    std::string french;
    std::string korean;
    std::string japanese;
    std::string russian;

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean

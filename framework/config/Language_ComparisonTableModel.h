// The language file "Z_Language_ComparisonTable": its row type Language_ComparisonTable
// (localised texts looked up by id) and the two models that read it, the language texts'
// own Language_ComparisonTableModel and the table manager's Z_Language_ComparisonTableModel.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Language_ComparisonTable : public LocalBean {
    // clang-format off
    LOCAL_ROW("Z_Language_ComparisonTable",
        (int32_t, id),                       // text id (key)
        (std::string, notes),                // note for translators; nothing reads it
        (std::string, english),
        (std::string, chinese),
        (std::string, italian),
        (std::string, spanish),
        (std::string, turkish),
        (std::string, arabic),
        (std::string, india),
        (std::string, portuguese),
        (std::string, traditionalchinese),
        (std::string, german),
        (std::string, french),
        (std::string, korean),
        (std::string, japanese),
        (std::string, russian));
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Language_ComparisonTable, Language_ComparisonTable, id);

// The table manager's own model of the language file, which nothing requests.
LOCAL_TABLE_MODELS(Z_Language_ComparisonTable, Language_ComparisonTable, id);

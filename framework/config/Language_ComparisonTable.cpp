// Column order of Language_ComparisonTable.
#include "framework/config/Language_ComparisonTable.h"

namespace LocalModels::Bean {

// Decodes one language row: an int32 id, then fifteen length-prefixed texts.
std::unique_ptr<LocalBean> Language_ComparisonTable::createBean() const {
    return std::make_unique<Language_ComparisonTable>();
}

std::string Language_ComparisonTable::GetFilename() const {
    return data_file;
}

bool Language_ComparisonTable::readImpl() {
    id = readInt();
    // Must be read even though it is unused, because the cursor moves only by reading; without it
    // the notes would land in `english`.
    notes = readLocalString();
    english = readLocalString();
    chinese = readLocalString();
    italian = readLocalString();
    spanish = readLocalString();
    turkish = readLocalString();
    arabic = readLocalString();
    india = readLocalString();
    portuguese = readLocalString();
    traditionalchinese = readLocalString();
    german = readLocalString();
    french = readLocalString();
    korean = readLocalString();
    japanese = readLocalString();
    russian = readLocalString();
    // Reached even after a bad text, which becomes empty; only the id read can throw
    // std::out_of_range.
    return true;
}

}  // namespace LocalModels::Bean

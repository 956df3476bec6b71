// Column order of Z_Language_ComparisonTable.
#include "framework/config/Z_Language_ComparisonTable.h"

namespace LocalModels::Bean {

// Supplies a blank language row, its table's file name, and the ordered read of an integer id
// followed by fifteen text columns.
std::unique_ptr<LocalBean> Z_Language_ComparisonTable::createBean() const {
    return std::make_unique<Z_Language_ComparisonTable>();
}

std::string Z_Language_ComparisonTable::GetFilename() const {
    return data_file;
}

// Languages are told apart by position alone: exchanging two of these lines would still compile
// and run, but show one language's texts under another. A new language column must be read at its
// place in the file.
bool Z_Language_ComparisonTable::readImpl() {
    id = readInt();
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
    return true;
}

}  // namespace LocalModels::Bean

// Column order of Effect_EffectData.
#include "framework/config/Effect_EffectData.h"

namespace LocalModels::Bean {

std::unique_ptr<LocalBean> Effect_EffectData::createBean() const {
    return std::make_unique<Effect_EffectData>();
}

std::string Effect_EffectData::GetFilename() const {
    return data_file;
}

// All three columns are texts, so no type mismatch would reveal a wrong order; it has to follow
// the table's columns.
bool Effect_EffectData::readImpl() {
    ID = readLocalString();
    AudioId = readLocalString();
    PrefabPath = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean

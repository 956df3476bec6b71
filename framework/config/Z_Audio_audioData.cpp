// Column order of Z_Audio_audioData.
#include "framework/config/Z_Audio_audioData.h"

namespace LocalModels::Bean {

// Supplies a blank audio row, its table's file name, and the ordered read of its ten columns.
std::unique_ptr<LocalBean> Z_Audio_audioData::createBean() const {
    return std::make_unique<Z_Audio_audioData>();
}

std::string Z_Audio_audioData::GetFilename() const {
    return data_file;
}

// The order of the calls is the column order. IsLoop and IsIgnoreTimeScale are read as integers,
// not as booleans.
bool Z_Audio_audioData::readImpl() {
    ID = readInt();
    Path = readLocalString();
    Volume = readFloat();
    Type = readInt();
    GroupType = readInt();
    IsLoop = readInt();
    IsIgnoreTimeScale = readInt();
    SpatialBlend = readFloat();
    TriggerEventType = readInt();
    StopGroupTypes = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean

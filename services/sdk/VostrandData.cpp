/*
 * Loads the settings once, on the first request, and keeps them until Reset, filling absent fields
 * with empty text.
 */
#include "services/sdk/VostrandData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// A function-local static is made on first use, so static initialisation order does not matter.
std::unique_ptr<VostrandData>& Loaded() {
    static std::unique_ptr<VostrandData> data;
    return data;
}

// A field that is missing or not a string, such as a number, gives empty text and no error.
std::string TextField(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

VostrandData& VostrandData::Instance() {
    if (!Loaded()) {
        Loaded() = std::make_unique<VostrandData>();
        const auto json = engine::Resources::LoadJson("VostrandData");
        if (json && json->is_object()) {
            Loaded()->socialAppId = TextField(*json, "socialAppId");
            Loaded()->assetPath = TextField(*json, "assetPath");
            Loaded()->assetName = TextField(*json, "assetName");
            Loaded()->assetExtension = TextField(*json, "assetExtension");
        } else {
            engine::Log::Warning("VostrandData: no settings resource \"VostrandData\"; using empty settings");
        }
    }
    return *Loaded();
}

// References obtained from Instance before this call dangle afterwards.
void VostrandData::Reset() {
    Loaded().reset();
}

/*
 * Reads the text fields of one list entry through a shared lookup that treats an explicit null
 * like an absent field, while a number or an object makes get throw.
 */
#include "promo/video/VideoData.h"

namespace Orbivo {

void from_json(const nlohmann::json& json, VideoData& data) {
    const auto text = [&json](const char* name) {
        const auto it = json.find(name);
        return it == json.end() || it->is_null() ? std::string() : it->get<std::string>();
    };
    data.video_url = text("video_url");
    data.pkg_url = text("pkg_url");
    data.text_title = text("text_title");
    data.package_name = text("package_name");
}

}  // namespace Orbivo

// One entry of the recommendation service's answer (a JSON array of these).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Orbivo {

struct VideoData {
    std::string video_url;  // "address&md5"
    std::string pkg_url;
    std::string text_title;
    std::string package_name;
};

// Missing fields read as empty; a field of another type is a reading error.
void from_json(const nlohmann::json& json, VideoData& data);

}  // namespace Orbivo

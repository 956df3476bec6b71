// Scenes as JSON documents under content/Scenes/: "<Name>.json" holds { "name": ..., "objects":
// [ <object node>, ... ] } (nodes as in templates, see detail/DocumentBuilder.h), and
// "Scenes/BuildList.json" lists the scene names in build order.
#pragma once

#include <string_view>

namespace engine {

class SceneDocuments {
public:
    // Lets the scene manager load any scene that has a document (registered C++ builders
    // still come first), and reads the build list. False after a log line when the build
    // list is missing or malformed (the scene manager's list is left as it was).
    static bool Install();
    // Validates a scene document without loading it: the number of problems found (logged).
    static int Check(std::string_view sceneName);
};

}  // namespace engine

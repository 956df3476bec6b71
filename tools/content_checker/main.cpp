// Content checker: builds every template under content/Prefabs/ and content/Game/ and every scene of
// content/Scenes/ the way the game loads them, and fails on the first broken type, field,
// reference or resource path; then refuses weapon rows the volleys cannot fire and level
// rows the floor cannot stream (cells that are not whole numbers, chunk lists without an
// ordinary chunk, chunks without a template). Run by ctest and by hand:
// content_checker [--verbose]
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/install/InstallGame.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "framework/DataManager.h"
#include "game/LevelTableCheck.h"
#include "services/ServicesInstall.h"
#include "tools/content_checker/WeaponRows.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Resource paths (without ".json") of every JSON file below `folder` in any content root.
std::set<std::string> DocumentsBelow(const std::string& folder) {
    std::set<std::string> found;
    for (const fs::path& root : ContentPaths::Roots()) {
        const fs::path base = root / folder;
        std::error_code ec;
        if (!fs::is_directory(base, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(base, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string relative = fs::relative(entry.path(), root).generic_string();
            found.insert(relative.substr(0, relative.size() - 5));
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    const bool verbose = argc > 1 && std::string(argv[1]) == "--verbose";
    Log::ForceEnabled(true);
    InstallGame();
    Engine::Get().Reset();
    InstallServices("", LinkOpening::Recording);  // the component types the scenes name

    int problems = 0;
    int documents = 0;
    // Templates live under Prefabs/, the entity layer's soldier and model under Game/.
    std::set<std::string> templates = DocumentsBelow("Prefabs");
    templates.merge(DocumentsBelow("Game"));
    // The promotion overlays load from the top of the resources, by their own names.
    templates.insert({"SplashCanvas", "RateCanvas"});
    for (const std::string& path : templates) {
        const int found = Resources::CheckTemplate(path);
        ++documents;
        if (verbose || found > 0) std::printf("%-60s %s\n", path.c_str(), found == 0 ? "ok" : "BROKEN");
        problems += found;
    }

    // Every scene document, listed in the build order or not; every listed scene must have one.
    std::set<std::string> scenes;
    for (const std::string& path : DocumentsBelow("Scenes")) {
        if (path != "Scenes/BuildList") scenes.insert(path.substr(std::string("Scenes/").size()));
    }
    if (!SceneDocuments::Install()) {
        ++problems;
    } else {
        for (const std::string& listed : SceneManager::BuildList()) {
            if (scenes.count(listed) == 0) {
                std::printf("Scenes/BuildList lists \"%s\", which has no document\n", listed.c_str());
                ++problems;
            }
        }
    }
    for (const std::string& scene : scenes) {
        const int found = SceneDocuments::Check(scene);
        ++documents;
        if (verbose || found > 0)
            std::printf("%-60s %s\n", ("Scenes/" + scene).c_str(), found == 0 ? "ok" : "BROKEN");
        problems += found;
    }

    problems += CheckWeaponRows();

    const auto& levels =
        DataManager::Instance().localDataManager.GetZ_Map_mapDataModelInstance().GetAllElements();
    if (levels.empty()) {
        std::printf("the level table has no rows\n");
        ++problems;
    }
    for (const auto& row : levels) {
        for (const std::string& line : LevelTableCheck::Problems(
                 *row, [](const std::string& path) { return Resources::Exists(path); })) {
            std::printf("%s\n", line.c_str());
            ++problems;
        }
    }

    std::printf("content checker: %d documents, %d problems\n", documents, problems);
    return problems == 0 ? 0 : 1;
}

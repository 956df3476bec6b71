// Scene loading by name or build index. A load replaces the loaded scene: its objects are
// destroyed (OnDisable, OnDestroy), those kept across loads stay, then the new scene's
// source populates it and every Awake of it runs before anything of it starts. Loads asked
// for during a frame happen at its end; a synchronous load asked for outside a frame
// happens at once. Registrations live for the process (they survive Engine::Reset).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSource.h"

namespace engine {

class SceneManager {
public:
    // Scene names in build order: a scene's build index is its position here.
    static void SetBuildList(std::vector<std::string> sceneNames);
    [[nodiscard]] static const std::vector<std::string>& BuildList();
    [[nodiscard]] static int SceneCountInBuildSettings();
    [[nodiscard]] static int BuildIndexOf(std::string_view sceneName);  // -1 when not listed

    // The contents of a scene, by name (replaces an earlier registration).
    static void RegisterScene(std::string sceneName, std::function<void(Scene&)> builder);
    static void RegisterSource(std::string sceneName, std::shared_ptr<SceneSource> source);
    // Asked for names without a registered source, e.g. a loader of scene documents;
    // returns null for names it does not know.
    static void SetSourceResolver(
        std::function<std::shared_ptr<SceneSource>(std::string_view sceneName)> resolver);

    [[nodiscard]] static Scene& GetActiveScene();

    // Unknown names and indices are refused with a log line.
    static void LoadScene(std::string_view sceneName);
    static void LoadScene(int buildIndex);
    // Loads over the following frames: progress reaches 0.9 at the end of the next frame
    // and waits there until activation is allowed (the default); activation happens at
    // the end of a frame. An unknown scene gives an operation that has failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
};

}  // namespace engine

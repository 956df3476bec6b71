// A loaded scene: its name, build index and root objects in order. The engine's object
// table owns the objects; a scene lists its roots and every object names its scene.
// Besides the loaded scene there is the set of objects kept across loads.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
namespace detail {
class World;
}

class Scene {
public:
    Scene(std::string name, int buildIndex, int handle)
        : m_name(std::move(name)), m_buildIndex(buildIndex), m_handle(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    // Position in the build list; -1 for scenes outside it (the start-up scene, the kept set).
    [[nodiscard]] int GetBuildIndex() const { return m_buildIndex; }
    // Unique per load: loading the same scene again gives a new handle.
    [[nodiscard]] int GetHandle() const { return m_handle; }
    [[nodiscard]] bool IsLoaded() const { return m_loaded; }
    [[nodiscard]] int GetRootCount() const { return static_cast<int>(m_roots.size()); }
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Transform;
    friend class GameObject;
    friend class detail::World;
    std::string m_name;
    int m_buildIndex = -1;
    int m_handle = 0;
    bool m_loaded = true;
    std::vector<Transform*> m_roots;
};

}  // namespace engine

// Where a scene's contents come from: a C++ builder registered for its name, or a loader
// of scene documents. The scene manager calls Prepare during the load (the slow part: read
// and parse) and Populate at activation, inside a wake batch, with every object created
// meanwhile landing in the new scene.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class Scene;

class SceneSource {
public:
    virtual ~SceneSource() = default;
    // False (after the source's own log line) leaves the current scene in place.
    virtual bool Prepare() { return true; }
    // Creates the scene's objects. False is logged; what was created stays.
    virtual bool Populate(Scene& scene) = 0;
};

// A scene built by a function.
class BuilderSceneSource final : public SceneSource {
public:
    explicit BuilderSceneSource(std::function<void(Scene&)> builder) : m_builder(std::move(builder)) {}
    bool Populate(Scene& scene) override {
        m_builder(scene);
        return true;
    }

private:
    std::function<void(Scene&)> m_builder;
};

}  // namespace engine

/*
 * Lets the scene manager load scenes from JSON documents. Install registers a resolver that turns
 * a scene name into a document source, then passes on the build list. Each source works in two
 * steps: Prepare reads the file and checks its outline, and Populate builds the objects and
 * releases the document. Check builds the same document below an inactive holder, counts the
 * problems and destroys the result.
 */
#include "engine/core/SceneDocuments.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSource.h"
#include "engine/core/WakeBatch.h"
#include "engine/core/detail/DocumentBuilder.h"

namespace engine {
namespace {

constexpr std::string_view kBuildList = "Scenes/BuildList.json";

std::string SceneFile(std::string_view sceneName) {
    return "Scenes/" + std::string(sceneName) + ".json";
}

// Reads and checks the document's outline; the objects are built at activation.
std::optional<nlohmann::json> ReadSceneDocument(std::string_view sceneName) {
    const std::string file = SceneFile(sceneName);
    auto text = ContentPaths::ReadText(file);
    if (!text) return std::nullopt;
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    // The order matters: `contains` must succeed before the subscript, which on a non-const object
    // would insert a missing key as null.
    if (document.is_discarded() || !document.is_object() || !document.contains("objects") ||
        !document["objects"].is_array()) {
        Log::Error("Scenes: \"{}\" must be a JSON object with an \"objects\" array", file);
        return std::nullopt;
    }
    return document;
}

// The document must have passed ReadSceneDocument, because a const subscript needs "objects" to
// exist. One builder covers the whole scene, and fields are loaded once, after the last root is
// built.
int BuildObjects(const nlohmann::json& document, std::string_view sceneName) {
    detail::DocumentBuilder builder(SceneFile(sceneName), detail::DocumentBuilder::Kind::Scene);
    for (const auto& node : document["objects"]) builder.Build(node, nullptr);
    builder.LoadFields();
    return builder.ErrorCount();
}

class DocumentSceneSource final : public SceneSource {
public:
    explicit DocumentSceneSource(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

    bool Prepare() override {
        m_document = ReadSceneDocument(m_sceneName);
        return m_document.has_value();
    }

    bool Populate(Scene&) override {
        // Populate also works without an earlier Prepare, and a second call reads the file afresh
        // because the document is released below.
        if (!m_document && !Prepare()) return false;
        const int errors = BuildObjects(*m_document, m_sceneName);
        m_document.reset();
        // One error is enough for false, yet the objects already built are not removed here.
        return errors == 0;
    }

private:
    std::string m_sceneName;
    std::optional<nlohmann::json> m_document;
};

}  // namespace

bool SceneDocuments::Install() {
    SceneManager::SetSourceResolver([](std::string_view sceneName) -> std::shared_ptr<SceneSource> {
        // A null source means no such scene file. The contents are not looked at until Prepare, so
        // a malformed document still gets a source.
        if (!ContentPaths::IsSafe(SceneFile(sceneName)) || !ContentPaths::Resolve(SceneFile(sceneName))) {
            return nullptr;
        }
        return std::make_shared<DocumentSceneSource>(std::string(sceneName));
    });
    // The resolver is already in place by now, so it stays installed even when a bad list makes
    // this function return false.
    auto list = Resources::LoadJson(kBuildList);
    if (!list || !list->is_array()) {
        Log::Error("Scenes: \"{}\" must list the scene names in build order", kBuildList);
        return false;
    }
    std::vector<std::string> names;
    for (const auto& name : *list) {
        if (!name.is_string()) {
            Log::Error("Scenes: \"{}\" holds a scene name that is not a text", kBuildList);
            return false;
        }
        // Names gather in a local list first; a bad entry returns before SetBuildList, so no
        // partial list is handed over.
        names.push_back(name.get<std::string>());
    }
    SceneManager::SetBuildList(std::move(names));
    return true;
}

int SceneDocuments::Check(std::string_view sceneName) {
    auto document = ReadSceneDocument(sceneName);
    // An unreadable or malformed document counts as one problem.
    if (!document) return 1;
    // Build into a throw-away holder so that nothing wakes and nothing stays.
    GameObject* holder = GameObject::Create("[scene check]");
    holder->SetActive(false);
    int errors = 0;
    {
        // The inner scope ends the builder before the holder and the objects it built are
        // destroyed.
        detail::DocumentBuilder builder(SceneFile(sceneName), detail::DocumentBuilder::Kind::Scene);
        for (const auto& node : (*document)["objects"]) builder.Build(node, holder->GetTransform());
        builder.LoadFields();
        errors = builder.ErrorCount();
    }
    Object::DestroyImmediate(holder);
    return errors;
}

}  // namespace engine

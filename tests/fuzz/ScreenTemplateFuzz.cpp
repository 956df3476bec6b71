// The screens' templates with their instance overrides, read against the game's own
// content and types: a document instancing the real widget and screen templates and
// changing fields, names and activation by child path builds what it can, reports the
// rest and never throws; what it builds clones, and leaves the cached templates as they
// were (an override changes the instance, never the template it came from).
#include "FuzzTarget.h"
#include "app/install/InstallGame.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/DocumentBuilder.h"
#include "services/ServicesInstall.h"

namespace {

// Built under an inactive holder, as templates are, so no screen wakes up half made.
engine::Transform* Holder() {
    static engine::Transform* holder = [] {
        InstallGame();
        engine::Engine::Get().Reset();
        InstallServices("", LinkOpening::Recording);
        engine::ContentPaths::SetRoots({GAME_SOURCE_CONTENT_DIR, GAME_GENERATED_CONTENT_DIR});
        engine::GameObject* made = engine::GameObject::Create("[fuzz holder]");
        made->SetActive(false);
        engine::Object::DontDestroyOnLoad(made);
        return made->GetTransform();
    }();
    return holder;
}

// A fingerprint of the cached template a seed instances most, to see overrides leave it.
std::string Fingerprint(const engine::GameObject* object) {
    if (object == nullptr) return {};
    std::string print = object->GetName() + (object->IsActiveSelf() ? "+" : "-");
    const engine::Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        print += "(" + Fingerprint(transform->GetChild(i)->GetGameObject()) + ")";
    }
    return print;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    engine::Transform* holder = Holder();
    const nlohmann::json document = nlohmann::json::parse(fuzzing::AsText(data, size), nullptr, false);
    if (document.is_discarded()) return 0;
    const engine::GameObject* button = engine::Resources::LoadTemplate("Prefabs/UI/Pieces/LabelledButton");
    const std::string buttonBefore = Fingerprint(button);
    try {
        engine::detail::DocumentBuilder builder("fuzz.json", engine::detail::DocumentBuilder::Kind::Template);
        engine::GameObject* root = builder.Build(document, holder);
        builder.LoadFields();
        if (root != nullptr) {
            engine::GameObject* copy = engine::Object::Instantiate(root, holder);
            if (copy != nullptr) engine::Object::DestroyImmediate(copy);
        }
        for (engine::GameObject* built : builder.Roots()) engine::Object::DestroyImmediate(built);
    } catch (const std::exception& error) {
        fuzzing::Fail(std::string("the document builder threw: ") + error.what());
    }
    fuzzing::Require(Fingerprint(button) == buttonBefore,
                     "an instance's overrides leave its template as it was");
    return 0;
}

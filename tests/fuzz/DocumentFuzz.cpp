// Templates and scenes: any JSON builds what it can, reports the rest and never throws,
// read as a template and as a scene.
#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/detail/DocumentBuilder.h"

// Parses the input as JSON without exceptions, then builds it twice, first as a template and then
// as a scene. A scene with an "objects" array has each element built on its own, and any other
// document is built as one node. Within a pass all nodes are built before their fields are loaded,
// and the roots are destroyed before the next pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    // The content root is process-wide, so it is set on the first input alone.
    static const bool rooted = [] {
        engine::ContentPaths::SetRoots({fuzzing::ScratchFolder()});
        return true;
    }();
    (void)rooted;
    const nlohmann::json document = nlohmann::json::parse(fuzzing::AsText(data, size), nullptr, false);
    if (document.is_discarded()) return 0;
    using engine::detail::DocumentBuilder;
    for (const bool scene : {false, true}) try {
            DocumentBuilder builder("fuzz.json",
                                    scene ? DocumentBuilder::Kind::Scene : DocumentBuilder::Kind::Template);
            if (scene && document.is_object() && document.contains("objects") &&
                document["objects"].is_array()) {
                for (const auto& node : document["objects"]) builder.Build(node, nullptr);
            } else {
                builder.Build(document, nullptr);
            }
            builder.LoadFields();
            for (engine::GameObject* root : builder.Roots()) engine::Object::DestroyImmediate(root);
        } catch (const std::exception& error) {
            // Refusing a document is fine, but an exception escaping the builder counts as a
            // failure.
            fuzzing::Fail(std::string("the document builder threw: ") + error.what());
        }
    // Resources loaded for this input must not carry over into the next.
    engine::Resources::UnloadAll();
    return 0;
}

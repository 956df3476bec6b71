// Behaviour-tree graphs as a template field: any JSON is accepted whole or refused.
#include "FuzzTarget.h"
#include "engine/bt/BehaviourGraphData.h"

namespace {

class NoReferences final : public engine::FieldLoadContext {
public:
    engine::Object* ResolveReference(const nlohmann::json&) override { return nullptr; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const nlohmann::json document = nlohmann::json::parse(fuzzing::AsText(data, size), nullptr, false);
    if (document.is_discarded()) return 0;
    engine::BehaviourGraphData graph;
    NoReferences context;
    if (!engine::FieldTraits<engine::BehaviourGraphData>::Load(graph, document, context)) return 0;
    return 0;
}

// Template-time check of a graph field.
#include "engine/bt/BehaviourGraphData.h"

#include <string>
#include <vector>

#include "engine/bt/BehaviourGraph.h"
#include "engine/core/Log.h"

namespace engine {

bool FieldTraits<BehaviourGraphData>::Load(BehaviourGraphData& out, const nlohmann::json& value,
                                           FieldLoadContext&) {
    // Null means no graph: it clears the field and succeeds without going through Validate.
    if (value.is_null()) {
        out.json = nullptr;
        return true;
    }
    std::vector<std::string> problems;
    // The field is written only after this check passes, so a refused graph leaves its previous
    // value in place.
    if (!BehaviourGraph::Validate(value, problems)) {
        for (const std::string& problem : problems) {
            Log::Warning("Behaviour-tree graph refused: {}", problem);
        }
        return false;
    }
    out.json = value;
    return true;
}

}  // namespace engine

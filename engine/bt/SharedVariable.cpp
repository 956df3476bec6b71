// Type names as graphs write them.
#include "engine/bt/SharedVariable.h"

namespace engine {

std::string_view VariableTypeName(VariableType type) {
    switch (type) {
        case VariableType::Float:
            return "float";
        case VariableType::Int:
            return "int";
        case VariableType::Bool:
            return "bool";
        case VariableType::Vector:
            return "vector";
        case VariableType::Object:
            return "object";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

bool ParseVariableType(std::string_view text, VariableType& out) {
    // Searching through VariableTypeName keeps one spelling for both directions; a new type must
    // join this list too, or its name is never parsed.
    for (VariableType type : {VariableType::Float, VariableType::Int, VariableType::Bool,
                              VariableType::Vector, VariableType::Object}) {
        if (VariableTypeName(type) == text) {
            out = type;
            return true;
        }
    }
    // The match is exact, so "Float" ends here, with `out` left untouched.
    return false;
}

}  // namespace engine

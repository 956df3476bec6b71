// Lets a component type hear that TypeRegistry::LoadFields wrote fields straight into one
// of its components (a document or template loader does), so the type can note that the
// values still wait to take effect instead of having them looked for every frame.
#pragma once

#include <typeindex>

namespace engine {

class Component;

// Called after the fields of a component of the type (or of a type derived from it) were
// loaded, whether or not every field fitted. One listener per type; setting again replaces it.
using FieldLoadListener = void (*)(Component& component);
void SetFieldLoadListener(std::type_index type, FieldLoadListener listener);

}  // namespace engine

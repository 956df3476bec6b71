// Component: type naming for log lines and the default clone hook.
#include "engine/core/Component.h"

#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

std::string Component::GetTypeName() const {
    if (const TypeInfo* type = TypeRegistry::Of(*this); type != nullptr && type->type == typeid(*this))
        return type->name;
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Engine types read better without the namespace.
    if (name.rfind("engine::", 0) == 0) name.erase(0, 8);
    return name;
}

void Component::OnCloned(const Component& original, const CloneContext& context) {
    (void)original;
    (void)context;
}

}  // namespace engine

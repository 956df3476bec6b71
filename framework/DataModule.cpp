// Module names come from the run-time type, so a module never spells its own name.
#include "framework/DataModule.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string DataModule::GetName() const {
    return TypeName(typeid(*this));
}

std::string DataModule::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// Readable C++ type names for objects and caches named after a class.
#pragma once

#include <string>
#include <typeinfo>

// The demangled name, namespaces included ("fwtest::Manager").
std::string FullTypeName(const std::type_info& type);
// The name without its namespaces ("Manager").
std::string ShortTypeName(const std::type_info& type);

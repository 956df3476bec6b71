// A component field that names a resource below content/ (a template, sprite, sound...).
// Kept apart from plain strings so that loaders and the content checker know to resolve it.
#pragma once

#include <string>

namespace engine {

struct ResourcePath {
    std::string path;

    [[nodiscard]] bool IsEmpty() const { return path.empty(); }
    friend bool operator==(const ResourcePath&, const ResourcePath&) = default;
};

}  // namespace engine

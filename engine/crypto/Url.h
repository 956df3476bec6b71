// Escaping of texts placed in a URL query or a web form body.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Url {
public:
    // Form encoding (application/x-www-form-urlencoded): letters, digits and "*-._" stay,
    // a space becomes "+", every other byte of the UTF-8 text becomes "%XX" (upper-case hex).
    [[nodiscard]] static std::string Escape(std::string_view text);
};

}  // namespace engine

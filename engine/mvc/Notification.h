// A message of the messaging framework: a name, one untyped body and a type text.
// Delivered synchronously; receivers read the body back by its type.
#pragma once

#include <any>
#include <string>
#include <utility>

namespace engine {

class Notification {
public:
    explicit Notification(std::string name, std::any body = {}, std::string type = {})
        : m_name(std::move(name)), m_body(std::move(body)), m_type(std::move(type)) {}

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::any& GetBody() const { return m_body; }
    void SetBody(std::any body) { m_body = std::move(body); }
    [[nodiscard]] const std::string& GetType() const { return m_type; }
    void SetType(std::string type) { m_type = std::move(type); }

    // The body as a T, or null when there is none or it holds another type.
    template <typename T>
    [[nodiscard]] const T* BodyAs() const {
        return std::any_cast<T>(&m_body);
    }

private:
    std::string m_name;
    std::any m_body;
    std::string m_type;
};

}  // namespace engine

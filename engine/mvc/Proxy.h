// A named holder of model data, registered with the facade's model part.
#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/mvc/Notifier.h"

namespace engine {

class Proxy : public Notifier {
public:
    explicit Proxy(std::string name, std::any data = {}) : m_name(std::move(name)), m_data(std::move(data)) {}

    [[nodiscard]] const std::string& GetProxyName() const { return m_name; }
    [[nodiscard]] const std::any& GetData() const { return m_data; }
    void SetData(std::any data) { m_data = std::move(data); }
    template <typename T>
    [[nodiscard]] T* DataAs() {
        return std::any_cast<T>(&m_data);
    }

    // Called by the model after registration and after removal.
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string m_name;
    std::any m_data;
};

}  // namespace engine

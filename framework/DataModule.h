// Base of the data modules: lazily initialised views over configuration tables and
// saved values, registered in the data hub (DataManager) under their full class name.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

class DataModule {
public:
    virtual ~DataModule() = default;

    // Full class name of the concrete module, namespaces included ("Ns::Name"): the key
    // the hub registers it under.
    [[nodiscard]] virtual std::string GetName() const;
    // Runs on the module's first request through DataManager::GetDataModule; a module
    // whose Init throws stays not initialised and is initialised again on its next request.
    virtual void Init() {}

    // Set by the hub once Init has returned.
    bool isInit = false;

    // The readable name of a type, as GetName gives it for a module of that type.
    [[nodiscard]] static std::string TypeName(const std::type_info& type);
};

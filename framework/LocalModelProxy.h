// The language-table proxy of the login facade: holds the language model, which reads
// its file on the first request and is kept for the process.
#pragma once

#include <memory>

#include "engine/mvc/Proxy.h"
#include "framework/config/Language_ComparisonTableModel.h"

class LocalModelProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "LocalModelProxy";

    LocalModelProxy() : engine::Proxy(NAME) {}

    // The model, made (and the language file read) on the first request.
    LocalModels::Model::Language_ComparisonTableModel& GetLanguage_ComparisonTableModelInstance();

    // Null until first requested.
    std::unique_ptr<LocalModels::Model::Language_ComparisonTableModel> Language_ComparisonTableModelInstance;
};

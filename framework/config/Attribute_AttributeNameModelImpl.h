// Loader of the Attribute_AttributeName table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Attribute_AttributeName.h"

namespace LocalModels::ModelImpl {

class Attribute_AttributeNameModelImpl final : public LocalModel<Bean::Attribute_AttributeName, std::string> {
public:
    // Reads the whole table file.
    Attribute_AttributeNameModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Attribute_AttributeName> GetBuilder() const override;
    [[nodiscard]] std::string GetBeanKey(const Bean::Attribute_AttributeName& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl

// Loader of the Attribute_AttributeData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Attribute_AttributeData.h"

namespace LocalModels::ModelImpl {

class Attribute_AttributeDataModelImpl final : public LocalModel<Bean::Attribute_AttributeData, std::string> {
public:
    // Reads the whole table file.
    Attribute_AttributeDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Attribute_AttributeData> GetBuilder() const override;
    [[nodiscard]] std::string GetBeanKey(const Bean::Attribute_AttributeData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl

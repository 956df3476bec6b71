// A configuration row seen as its own factory: every row type can make a fresh empty
// row of its kind and names the table file it is read from.
#pragma once

#include <memory>
#include <string>

class LocalBean;

class BeanBuilder {
public:
    virtual ~BeanBuilder() = default;
    // A new empty row of the same type (null texts read as empty, numbers 0).
    [[nodiscard]] virtual std::unique_ptr<LocalBean> createBean() const = 0;
    // The table's file name below "PackFolder/ZData/", equal to the row type's name.
    [[nodiscard]] virtual std::string GetFilename() const = 0;
};

// The loader and the model of one table, made from its row type and the row's key column.
// Every table's documented loader `LocalModels::ModelImpl::<Table>ModelImpl` and model
// `LocalModels::Model::<Table>Model` are aliases of these, declared beside the row type
// with LOCAL_TABLE_MODELS.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/LocalRow.h"

// A string literal as a template argument: the loader's full type name in lookup warnings.
template <size_t N>
struct LocalTableName {
    constexpr LocalTableName(const char (&literal)[N]) { std::copy_n(literal, N, text); }
    [[nodiscard]] constexpr std::string_view View() const { return {text, N - 1}; }
    char text[N]{};
};

namespace LocalTableDetail {

template <typename Member>
struct KeyColumnType;
template <typename Row, typename Key>
struct KeyColumnType<Key Row::*> {
    using Type = Key;
};

}  // namespace LocalTableDetail

// Loader of one table, keyed by the column `KeyColumn` (a pointer to the row's int32_t or
// std::string member). Making one reads the whole file.
template <typename Row, auto KeyColumn, LocalTableName LoaderName>
class LocalTable final
    : public LocalModel<Row, typename LocalTableDetail::KeyColumnType<decltype(KeyColumn)>::Type> {
    using Key = typename LocalTableDetail::KeyColumnType<decltype(KeyColumn)>::Type;

public:
    LocalTable() { this->initialise(); }

protected:
    [[nodiscard]] std::unique_ptr<Row> GetBuilder() const override { return std::make_unique<Row>(); }
    [[nodiscard]] Key GetBeanKey(const Row& row) const override { return row.*KeyColumn; }
    [[nodiscard]] std::string_view LoaderTypeName() const override { return LoaderName.View(); }
};

// A table as callers see it: its loader `modelImpl`, made (and the file read) with the model.
template <typename Loader>
class LocalTableModel {
public:
    using Row = typename Loader::Row;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Row* GetElementById(typename Loader::KeyArg id) const {
        return modelImpl.GetElementById(id);
    }
    // Every row in file order; the live list.
    [[nodiscard]] const typename Loader::RowList& GetAllElements() const { return modelImpl.GetAllElement(); }

    Loader modelImpl;
};

// Declares LocalModels::ModelImpl::<Table>ModelImpl and LocalModels::Model::<Table>Model for
// the row type LocalModels::Bean::<Row> keyed by its column <KeyColumn>. At global scope.
#define LOCAL_TABLE_MODELS(Table, Row, KeyColumn)                                                    \
    namespace LocalModels::ModelImpl {                                                               \
    using Table##ModelImpl =                                                                         \
        ::LocalTable<Bean::Row, &Bean::Row::KeyColumn, "LocalModels.ModelImpl." #Table "ModelImpl">; \
    }                                                                                                \
    namespace LocalModels::Model {                                                                   \
    using Table##Model = ::LocalTableModel<ModelImpl::Table##ModelImpl>;                             \
    }                                                                                                \
    static_assert(true)

// The one field list of a configuration row. A row type names its table file and lists
// its columns once, in file order, as (type, name) pairs:
//
//     class Drop_DropBoss : public LocalBean {
//         LOCAL_ROW("Drop_DropBoss",
//                   (int32_t, ID),              // boss role id (key)
//                   (int32_t, Gold),            // gold of the reward
//                   (std::string, EquipList));  // weighted "configId,weight" list
//     };
//
// The list gives the row its `data_file`, its columns as members (numbers 0, texts
// empty), `createBean` and `GetFilename`, the reader `readImpl` (every column once, in
// list order, with the reader of its type), `columns` (each column's name and encoding,
// which the tests hold against the authored schema) and `ForEachColumn` (each column's
// name and value in order, which the tests hold against the authored rows).
// Column types: int32_t (encoding "int32"), float ("float"), std::string ("text").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/config/LocalBean.h"

// A column as the schema names it.
struct LocalColumn {
    std::string_view name;
    std::string_view encoding;
};

template <typename T>
consteval std::string_view LocalColumnEncoding() {
    if constexpr (std::is_same_v<T, int32_t>) {
        return "int32";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else {
        static_assert(std::is_same_v<T, std::string>, "a column is an int32_t, a float or a std::string");
        return "text";
    }
}

// Applies `step` to each (type, name) pair. Every rescan pass unrolls one more pair; the
// passes below allow 64 columns, far more than any table has.
#define LOCAL_ROW_PARENS ()
#define LOCAL_ROW_RESCAN(...) \
    LOCAL_ROW_RESCAN_16(LOCAL_ROW_RESCAN_16(LOCAL_ROW_RESCAN_16(LOCAL_ROW_RESCAN_16(__VA_ARGS__))))
#define LOCAL_ROW_RESCAN_16(...) \
    LOCAL_ROW_RESCAN_4(LOCAL_ROW_RESCAN_4(LOCAL_ROW_RESCAN_4(LOCAL_ROW_RESCAN_4(__VA_ARGS__))))
#define LOCAL_ROW_RESCAN_4(...) \
    LOCAL_ROW_RESCAN_1(LOCAL_ROW_RESCAN_1(LOCAL_ROW_RESCAN_1(LOCAL_ROW_RESCAN_1(__VA_ARGS__))))
#define LOCAL_ROW_RESCAN_1(...) __VA_ARGS__
#define LOCAL_ROW_FOR_EACH(step, ...) __VA_OPT__(LOCAL_ROW_RESCAN(LOCAL_ROW_NEXT(step, __VA_ARGS__)))
#define LOCAL_ROW_NEXT(step, pair, ...) \
    step pair __VA_OPT__(LOCAL_ROW_NEXT_AGAIN LOCAL_ROW_PARENS(step, __VA_ARGS__))
#define LOCAL_ROW_NEXT_AGAIN() LOCAL_ROW_NEXT

#define LOCAL_ROW_MEMBER(type, name) type name{};
#define LOCAL_ROW_COLUMN(type, name) ::LocalColumn{#name, ::LocalColumnEncoding<type>()},
#define LOCAL_ROW_VISIT(type, name) visit(#name, self.name);

// Declares a row's columns inside its class (which derives LocalBean); see the top of this file.
#define LOCAL_ROW(file, ...)                                                                        \
public:                                                                                             \
    static constexpr const char* data_file = file;                                                  \
    LOCAL_ROW_FOR_EACH(LOCAL_ROW_MEMBER, __VA_ARGS__)                                               \
    static constexpr ::LocalColumn columns[] = {LOCAL_ROW_FOR_EACH(LOCAL_ROW_COLUMN, __VA_ARGS__)}; \
                                                                                                    \
    /* Calls visit(name, value) for each column in file order; `self` may be const. */              \
    template <typename Self, typename Visit>                                                        \
    static void ForEachColumn(Self& self, Visit&& visit) {                                          \
        LOCAL_ROW_FOR_EACH(LOCAL_ROW_VISIT, __VA_ARGS__)                                            \
    }                                                                                               \
    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override {                          \
        return std::make_unique<std::remove_cvref_t<decltype(*this)>>();                            \
    }                                                                                               \
    [[nodiscard]] std::string GetFilename() const override {                                        \
        return data_file;                                                                           \
    }                                                                                               \
                                                                                                    \
protected:                                                                                          \
    bool readImpl() override {                                                                      \
        ForEachColumn(*this, [this](std::string_view, auto& value) { readColumn(value); });         \
        return true;                                                                                \
    }                                                                                               \
                                                                                                    \
public:                                                                                             \
    static_assert(true)

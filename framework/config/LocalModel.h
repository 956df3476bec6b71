// Loader of one configuration table: reads "PackFolder/ZData/<file>" once, in one pass
// over the whole file, into `beans` (file order) and a key map for lookups.
// Every table's loader is a LocalTable (LocalTable.h), which derives from it and calls
// initialise() from its own constructor (a base constructor cannot reach the derived
// GetBuilder/GetBeanKey).
//
// Damaged data never throws out of here: a missing file, a short file or a row that
// runs past the end logs a line and leaves the rows read before it. A row whose reader
// reports failure is kept and ends the reading of the table (its end is unknown, so the
// next row cannot be found). A repeated key keeps every row in `beans`; the last one
// answers lookups, and a warning names the table and the key.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "framework/config/LocalBean.h"

namespace LocalModelDetail {

// Text keys are looked up by string_view without building a std::string.
struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

template <typename T, typename Key>
struct KeyTraits {
    using Arg = Key;
    using Map = std::unordered_map<Key, const T*>;
};

template <typename T>
struct KeyTraits<T, std::string> {
    using Arg = std::string_view;
    using Map = std::unordered_map<std::string, const T*, TextKeyHash, std::equal_to<>>;
};

}  // namespace LocalModelDetail

template <typename T, typename Key>
class LocalModel {
    static_assert(std::is_base_of_v<LocalBean, T>, "rows derive LocalBean");
    static_assert(std::is_same_v<Key, int32_t> || std::is_same_v<Key, std::string>, "keys are int32 or text");

public:
    using Row = T;
    using KeyArg = typename LocalModelDetail::KeyTraits<T, Key>::Arg;
    using RowList = std::vector<std::unique_ptr<T>>;

    virtual ~LocalModel() = default;
    LocalModel(const LocalModel&) = delete;
    LocalModel& operator=(const LocalModel&) = delete;

    // The row whose key equals `key`, or null after the warning
    // "<loader type> find element Error key = <key>".
    [[nodiscard]] const T* GetElementById(KeyArg key) const {
        if (auto found = beansMap.find(key); found != beansMap.end()) return found->second;
        engine::Log::Warning("{} find element Error key = {}", LoaderTypeName(), key);
        return nullptr;
    }

    // Every row in file order, repeated keys included: the live list, never copied.
    [[nodiscard]] const RowList& GetAllElement() const { return beans; }

    // The big-endian int32 at bytes 0 to 3; throws std::out_of_range on a shorter file.
    [[nodiscard]] static int32_t GetElementCount(std::span<const uint8_t> raws);
    [[nodiscard]] static std::string GetDbFileName(std::string_view filename) {
        return std::string("PackFolder/ZData/") + std::string(filename);
    }

protected:
    LocalModel() = default;

    // ReadFromFile, then ArrangeElements; the read's result is only logged by the read.
    void initialise() {
        ReadFromFile();
        ArrangeElements();
    }
    // Reads the whole file into `beans`; false when the file was missing or damaged.
    bool ReadFromFile();
    // Fills the key map from `beans`, a later row replacing an earlier one of equal key.
    virtual void ArrangeElements();

    // A fresh empty row: the factory of the rows and the source of the file name.
    [[nodiscard]] virtual std::unique_ptr<T> GetBuilder() const = 0;
    [[nodiscard]] virtual Key GetBeanKey(const T& row) const = 0;
    // Full name of the concrete loader, e.g. "LocalModels.ModelImpl.Role_RoleDataModelImpl".
    [[nodiscard]] virtual std::string_view LoaderTypeName() const = 0;

    RowList beans;
    typename LocalModelDetail::KeyTraits<T, Key>::Map beansMap;
};

template <typename T, typename Key>
int32_t LocalModel<T, Key>::GetElementCount(std::span<const uint8_t> raws) {
    if (raws.size() < 4) {
        throw std::out_of_range(
            fmt::format("a table needs 4 bytes for its row count, the file has {}", raws.size()));
    }
    const uint32_t count =
        (uint32_t{raws[0]} << 24) | (uint32_t{raws[1]} << 16) | (uint32_t{raws[2]} << 8) | uint32_t{raws[3]};
    return static_cast<int32_t>(count);
}

template <typename T, typename Key>
bool LocalModel<T, Key>::ReadFromFile() {
    const std::unique_ptr<T> builder = GetBuilder();
    const std::string path = GetDbFileName(builder->GetFilename());
    try {
        const auto bytes = engine::ContentPaths::ReadBytes(path);
        if (!bytes || bytes->empty()) {
            engine::Log::Error("Config file:{} not Find", path);
            return false;
        }
        const std::span<const uint8_t> raws(*bytes);
        const int32_t count = GetElementCount(raws);
        if (count < 1) return true;
        // A corrupt count must not reserve more than the file could hold (a row takes at least 2 bytes).
        beans.reserve(std::min<size_t>(static_cast<size_t>(count), raws.size() / 2));
        int32_t cursor = 4;
        for (int32_t i = 0; i < count; ++i) {
            std::unique_ptr<LocalBean> fresh = builder->createBean();
            cursor = fresh->readFromBytes(raws, cursor);
            beans.emplace_back(static_cast<T*>(fresh.release()));
            if (cursor < 0) {
                engine::Log::Error("read resource file failed :: {}", path);
                return false;
            }
        }
        return true;
    } catch (const std::exception& error) {
        engine::Log::Info("{}", error.what());
        return false;
    }
}

template <typename T, typename Key>
void LocalModel<T, Key>::ArrangeElements() {
    beansMap.reserve(beans.size());
    for (const auto& row : beans) {
        auto [where, inserted] = beansMap.insert_or_assign(GetBeanKey(*row), row.get());
        if (!inserted) {
            engine::Log::Warning("{}: repeated key {}, the later row answers lookups", LoaderTypeName(),
                                 where->first);
        }
    }
}

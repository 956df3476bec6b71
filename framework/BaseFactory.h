// Base of the plain factories that recycle objects by an integer type. Idle objects
// wait in a last-in first-out stack per type, at most kCacheCount of them; the concrete
// factory makes a new object on a miss. The factory neither disposes nor resets objects.
#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/IDispose.h"
#include "framework/SingletonSelf.h"

// T is the concrete factory; Product is the common base of what it makes.
template <class T, class Product = IDispose>
class BaseFactory : public SingletonSelf<T> {
    static_assert(std::is_base_of_v<IDispose, Product>, "factories recycle IDispose objects");

public:
    static constexpr int kCacheCount = 10;  // most idle objects kept per type

    virtual ~BaseFactory() = default;

    // A reused object of that type (the one handed back last), or a new one from Create.
    std::unique_ptr<Product> Get(int type) {
        auto it = m_dictionary.find(type);
        if (it != m_dictionary.end() && !it->second.empty()) {
            std::unique_ptr<Product> reused = std::move(it->second.back());
            it->second.pop_back();
            return reused;
        }
        return Create(type);
    }

    // Offers an object back for reuse; a surplus beyond kCacheCount is destroyed.
    // True only when this call made the type's stack (its first object).
    bool Recovery(int type, std::unique_ptr<Product> obj) {
        auto it = m_dictionary.find(type);
        if (it != m_dictionary.end()) {
            if (static_cast<int>(it->second.size()) < kCacheCount) it->second.push_back(std::move(obj));
            return false;
        }
        m_dictionary[type].push_back(std::move(obj));
        return true;
    }

    // Idle objects waiting for reuse under that type.
    [[nodiscard]] int CachedCount(int type) const {
        auto it = m_dictionary.find(type);
        return it == m_dictionary.end() ? 0 : static_cast<int>(it->second.size());
    }

protected:
    // Makes a new object of that type; what an unknown type gives is the factory's own rule.
    virtual std::unique_ptr<Product> Create(int type) = 0;

private:
    std::unordered_map<int, std::vector<std::unique_ptr<Product>>> m_dictionary;
};

// The bookkeeping of one deep copy: originals mapped to their copies, so that an object
// reached twice is copied once (sharing survives) and a cycle closes on the copy.
// A type joins by giving itself `std::shared_ptr<T> Clone(DeepCloneContext&) const`, which
// records its shallow copy with Remember before it copies the fields that may lead back.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

class DeepCloneContext;

template <class T>
concept DeepCloneable = requires(const T& original, DeepCloneContext& context) {
    { original.Clone(context) } -> std::convertible_to<std::shared_ptr<const void>>;
};

class DeepCloneContext {
public:
    // The deep copy of a shared object: the copy made earlier in this context when it was
    // met before, else a new one: T's own Clone, an element-wise copy for a list of
    // shared objects, or a copy of the value for anything else. Null gives null.
    template <class T>
    std::shared_ptr<T> Copy(const std::shared_ptr<T>& original) {
        if (!original) return nullptr;
        if (auto known = Find(original.get())) return known;
        using Plain = std::remove_const_t<T>;
        if constexpr (DeepCloneable<Plain>) {
            return std::static_pointer_cast<T>(original->Clone(*this));
        } else if constexpr (IsSharedList<Plain>::value) {
            auto copy = Remember(original.get(), std::make_shared<Plain>());
            copy->reserve(original->size());
            for (const auto& element : *original) copy->push_back(Copy(element));
            return copy;
        } else {
            static_assert(!std::is_polymorphic_v<Plain>, "a polymorphic type copies itself through Clone");
            return Remember(original.get(), std::make_shared<Plain>(*original));
        }
    }

    // Copy of each element of a list of shared objects, in order.
    template <class T>
    std::vector<std::shared_ptr<T>> CopyAll(const std::vector<std::shared_ptr<T>>& originals) {
        std::vector<std::shared_ptr<T>> copies;
        copies.reserve(originals.size());
        for (const auto& original : originals) copies.push_back(Copy(original));
        return copies;
    }

    // Records `copy` as the copy of `original` and hands it back. The copy must have the
    // run-time type of the original (what a Clone made by copy construction gives).
    template <class T, class U>
    std::shared_ptr<U> Remember(const T* original, std::shared_ptr<U> copy) {
        void* copyIdentity = const_cast<void*>(Identity(copy.get()));
        m_copies[Identity(original)] = std::shared_ptr<void>(copy, copyIdentity);
        return copy;
    }

    // The copy recorded for `original` (whatever pointer type it was reached through), or null.
    template <class T>
    std::shared_ptr<std::remove_const_t<T>> Find(const T* original) const {
        const void* identity = Identity(original);
        auto it = m_copies.find(identity);
        if (it == m_copies.end()) return nullptr;
        // Same run-time type, same layout: the part reached as T sits at the same offset
        // inside the copy as inside the original.
        const auto offset =
            static_cast<const char*>(static_cast<const void*>(original)) - static_cast<const char*>(identity);
        auto* part = reinterpret_cast<std::remove_const_t<T>*>(static_cast<char*>(it->second.get()) + offset);
        return std::shared_ptr<std::remove_const_t<T>>(it->second, part);
    }

private:
    template <class T>
    struct IsSharedList : std::false_type {};
    template <class E>
    struct IsSharedList<std::vector<std::shared_ptr<E>>> : std::true_type {};

    // An object is known by the address of its complete object, so that reaching it
    // through a base pointer or a derived pointer finds the same copy.
    template <class T>
    static const void* Identity(const T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return static_cast<const void*>(object);
        }
    }

    // Complete originals to their complete copies.
    std::unordered_map<const void*, std::shared_ptr<void>> m_copies;
};

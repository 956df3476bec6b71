// Deep copy of an object graph: each run's battle copy of the persistent player role.
// Shared objects stay shared and cycles are reproduced (through DeepCloneContext); engine
// objects reached through handles or pointers are not duplicated; callbacks are the
// cloned types' to drop.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "framework/save/DeepCloneContext.h"

class ObjectExtension {
public:
    // The deep copy of obj; null for null.
    template <class T>
    static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& obj) {
        DeepCloneContext context;
        return context.Copy(obj);
    }

    // Texts and built-in value types (integers, reals, booleans, characters); not
    // records and not enumerations.
    template <class T>
    static constexpr bool IsPrimitive() {
        using Plain = std::remove_cv_t<T>;
        return std::is_arithmetic_v<Plain> || std::is_same_v<Plain, std::string>;
    }
};

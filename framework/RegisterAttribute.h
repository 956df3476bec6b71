// Marks a view class with the mediator to create for it: a table of class marks that
// stands in for attributes read at run time. A view class is marked once, beside its
// declaration, with REGISTER_ATTRIBUTE(ViewClass, MediatorClass), and the framework's
// registration list declares it (RegisterAttribute::DeclareMarks<ViewClass>()); the
// mediator class is constructed with the view as its one argument.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistration.h"
#include "engine/mvc/Mediator.h"

class RegisterAttribute {
public:
    using MediatorFactory = std::function<std::shared_ptr<engine::Mediator>(engine::Component& target)>;
    using ClassTest = bool (*)(const engine::Component& component);

    RegisterAttribute(std::string mediatorType, ClassTest marks, MediatorFactory create);

    // The mediator class to create for the view.
    std::string MediatorType;

    // One mediator per mark of the target's class (inherited marks included), in the
    // order the marks were declared; returns the last one created. Null for no target
    // or a class without a mark.
    static std::shared_ptr<engine::Mediator> Create(engine::Component* target);
    // Whether the component's class (or a base of it) carries a mark.
    [[nodiscard]] static bool IsMarked(const engine::Component& component);

    // Adds the marks REGISTER_ATTRIBUTE describes for View, once per process.
    template <class View>
    static void DeclareMarks() {
        static bool declared = false;
        if (declared) return;
        declared = true;
        RegisterAttributeMarks(engine::TypeTag<View>{});
    }

    // Adds the mark of View (REGISTER_ATTRIBUTE).
    template <class View, class MediatorClass>
    static bool Declare(std::string mediatorType) {
        Marks().emplace_back(
            std::move(mediatorType),
            [](const engine::Component& component) {
                return dynamic_cast<const View*>(&component) != nullptr;
            },
            [](engine::Component& target) -> std::shared_ptr<engine::Mediator> {
                return std::make_shared<MediatorClass>(dynamic_cast<View*>(&target));
            });
        return true;
    }

private:
    static std::vector<RegisterAttribute>& Marks();

    ClassTest m_marks;
    MediatorFactory m_create;
};

#define REGISTER_ATTRIBUTE(View, MediatorClass)                          \
    inline void RegisterAttributeMarks(::engine::TypeTag<View>) {        \
        RegisterAttribute::Declare<View, MediatorClass>(#MediatorClass); \
    }                                                                    \
    static_assert(true)

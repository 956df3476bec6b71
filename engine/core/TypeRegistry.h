// The registry of component types: for each, a name, its registered base, a factory and
// tables of fields and callable methods. It is what lets Object::Instantiate clone
// components, documents create components by type name and set their fields, and
// Invoke / SendMessage / StartCoroutine call methods by name.
//
// Describe next to the class, at namespace scope in the class's own namespace (the
// description is found by argument-dependent lookup), after its declaration (members
// named there must be public), and list the type in its layer's registration function
// (RegisterType<Type>(), TypeRegistration.h):
//   ENGINE_COMPONENT(BulletLine, BaseBullet, speed, lifeSeconds, target)
//   ENGINE_METHODS(GameView, HideTips, ShowJiubao)
// ENGINE_COMPONENT(Type, Base, fields...) gives the type its name (the class name), links
// it to Base (any registered ancestor: Component, Behaviour, Transform or one of yours) so
// that fields and methods are inherited, and records each listed member as a field whose
// kind comes from FieldTraits (FieldTraits.h). A type that can be default-constructed gets
// a factory. ENGINE_METHODS(Type, methods...) records methods taking no arguments that
// return void (called by Invoke and SendMessage) or Coroutine (started by name).
// Components of an unregistered type are skipped by Instantiate with a warning.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/StayHooks.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Custom;
    FieldKind elementKind = FieldKind::Custom;  // for lists
    // False when the value does not fit the field (the field is left as it was).
    std::function<bool(Component&, const nlohmann::json&, FieldLoadContext&)> load;
    std::function<void(Component& clone, const Component& original, const CloneContext&)> copy;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&)> call;          // set for void methods
    std::function<Coroutine(Component&)> routine;  // set for routine methods
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::uint8_t stayHooks = detail::kEveryStayHook;     // of what create makes (StayHooksOfType)
    bool (*isInstance)(const Component&) = nullptr;
    bool isTransform = false;
    std::vector<FieldInfo> fields;    // own fields; see AllFields
    std::vector<MethodInfo> methods;  // own methods; see FindMethod

    // Searches this type, then its bases.
    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view methodName) const;
    // Base fields first.
    [[nodiscard]] std::vector<const FieldInfo*> AllFields() const;
    [[nodiscard]] bool DerivesFrom(const TypeInfo& other) const;  // true for itself
    [[nodiscard]] int Depth() const;
};

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

    template <typename Value>
    TypeBuilder& Field(std::string name, Value T::*member) {
        FieldInfo field;
        field.name = std::move(name);
        field.kind = FieldTraits<Value>::kind;
        if constexpr (requires { FieldTraits<Value>::elementKind; })
            field.elementKind = FieldTraits<Value>::elementKind;
        field.load = [member](Component& component, const nlohmann::json& value, FieldLoadContext& context) {
            return FieldTraits<Value>::Load(static_cast<T&>(component).*member, value, context);
        };
        field.copy = [member](Component& clone, const Component& original, const CloneContext& context) {
            FieldTraits<Value>::Copy(static_cast<T&>(clone).*member, static_cast<const T&>(original).*member,
                                     context);
        };
        m_info.fields.push_back(std::move(field));
        return *this;
    }

    TypeBuilder& Method(std::string name, void (T::*method)()) {
        m_info.methods.push_back(
            {std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }, {}});
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*method)() const) {
        m_info.methods.push_back(
            {std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }, {}});
        return *this;
    }
    TypeBuilder& Method(std::string name, Coroutine (T::*method)()) {
        m_info.methods.push_back(
            {std::move(name), {}, [method](Component& c) { return (static_cast<T&>(c).*method)(); }});
        return *this;
    }

private:
    TypeInfo& m_info;
};

class TypeRegistry {
public:
    template <typename T, typename Base>
    static bool RegisterComponent(std::string name, void (*describe)(TypeBuilder<T>&)) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>,
                      "Base must be an ancestor of the type");
        TypeInfo& info = Entry(typeid(T));
        info.base = &Entry(typeid(Base));
        info.isInstance = [](const Component& component) {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        info.isTransform = std::is_base_of_v<Transform, T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
            info.stayHooks = detail::StayHooksOfType<T>();
        }
        TypeBuilder<T> builder(info);
        describe(builder);
        return Name(info, std::move(name));
    }

    template <typename T>
    static bool RegisterMethods(void (*describe)(TypeBuilder<T>&)) {
        TypeInfo& info = Entry(typeid(T));
        if (info.isInstance == nullptr) {
            info.isInstance = [](const Component& component) {
                return dynamic_cast<const T*>(&component) != nullptr;
            };
        }
        TypeBuilder<T> builder(info);
        describe(builder);
        return true;
    }

    // Null when nothing is registered under that name.
    [[nodiscard]] static const TypeInfo* Find(std::string_view name);
    [[nodiscard]] static const TypeInfo* Find(std::type_index type);
    template <typename T>
    [[nodiscard]] static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    // The most derived registered type the component is an instance of (null when none).
    [[nodiscard]] static const TypeInfo* Of(const Component& component);
    // Every named type, in registration order.
    [[nodiscard]] static std::vector<const TypeInfo*> All();

    // Sets each member of `fields` (a JSON object of field name to value) on the component.
    // Unknown names and values that do not fit are logged (naming `where`) and skipped;
    // returns false when any was.
    static bool LoadFields(Component& component, const nlohmann::json& fields, FieldLoadContext& context,
                           std::string_view where);
    // Copies every registered field of `original` into `clone` (same type), remapping references.
    static void CopyFields(Component& clone, const Component& original, const CloneContext& context);

private:
    static TypeInfo& Entry(std::type_index type);
    static bool Name(TypeInfo& info, std::string name);
};

}  // namespace engine

// --- registration macros ----------------------------------------------------------

#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) \
    ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND3(...) \
    ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND2(...) \
    ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND1(...) \
    ENGINE_DETAIL_EXPAND0(ENGINE_DETAIL_EXPAND0(ENGINE_DETAIL_EXPAND0(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND0(...) __VA_ARGS__
#define ENGINE_DETAIL_FOR_EACH(macro, fixed, ...) \
    __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_STEP(macro, fixed, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_STEP(macro, fixed, first, ...) \
    macro(fixed, first)                                       \
        __VA_OPT__(ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(macro, fixed, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_STEP
#define ENGINE_DETAIL_FIELD(Type, member) builder.Field(#member, &Type::member);
#define ENGINE_DETAIL_METHOD(Type, method) builder.Method(#method, &Type::method);

// Describes a component type with its base and fields (see the top of this file); the
// registration itself runs from RegisterType<Type>() (TypeRegistration.h).
#define ENGINE_COMPONENT(Type, Base, ...) ENGINE_COMPONENT_NAMED(Type, #Type, Base __VA_OPT__(, ) __VA_ARGS__)

// The same under a registered name other than the class name.
#define ENGINE_COMPONENT_NAMED(Type, Name, Base, ...)                          \
    inline void EngineRegisterComponent(::engine::TypeTag<Type>) {             \
        ::engine::RegisterType<Base>();                                        \
        ::engine::TypeRegistry::RegisterComponent<Type, Base>(                 \
            Name, [](::engine::TypeBuilder<Type>& builder) {                   \
                (void)builder;                                                 \
                ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, Type, __VA_ARGS__) \
            });                                                                \
    }                                                                          \
    static_assert(true)

// A component type whose fields a function of its own describes.
#define ENGINE_COMPONENT_DESCRIBED(Type, Name, Base, describe)                 \
    inline void EngineRegisterComponent(::engine::TypeTag<Type>) {             \
        ::engine::RegisterType<Base>();                                        \
        ::engine::TypeRegistry::RegisterComponent<Type, Base>(Name, describe); \
    }                                                                          \
    static_assert(true)

// Describes methods callable by name (see the top of this file).
#define ENGINE_METHODS(Type, ...)                                                                \
    inline void EngineRegisterMethods(::engine::TypeTag<Type>) {                                 \
        ::engine::TypeRegistry::RegisterMethods<Type>([](::engine::TypeBuilder<Type>& builder) { \
            (void)builder;                                                                       \
            ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_METHOD, Type, __VA_ARGS__)                      \
        });                                                                                      \
    }                                                                                            \
    static_assert(true)

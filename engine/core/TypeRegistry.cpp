// The type registry's storage. Registration happens during static initialisation, so the
// tables live in a function-local static that is built on first use.
#include "engine/core/TypeRegistry.h"

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldLoadListener.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Keeps one heap-held TypeInfo per C++ type and answers lookups by name, by type or from a live
// component. Registration obtains an entry through RawEntry, which also drops the cached answers
// of Of, and then Name publishes it by name and in order. Store seeds the three core types before
// anyone else sees the tables, so later types can link to them. LoadFields and CopyFields find a
// component's description through Of and then run the load and copy functions recorded per field
// along the base chain.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// byType owns the entries; the other tables and each TypeInfo::base hold plain pointers into it.
// Those pointers survive a rehash because the map stores unique_ptrs, so an entry must not be
// erased or replaced.
struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName;
    std::vector<const TypeInfo*> order;
    std::unordered_map<std::type_index, const TypeInfo*> ofCache;
    std::vector<std::pair<std::type_index, FieldLoadListener>> loadListeners;
};

Registry& Store();

// Creates a blank entry on first request, so a type mentioned only as a base exists here with a
// null isInstance until it is registered itself.
TypeInfo& RawEntry(Registry& registry, std::type_index type) {
    auto& slot = registry.byType[type];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->type = type;
    }
    // The caller is about to change the entry, which may make it a better match for a component
    // type that Of has already resolved.
    registry.ofCache.clear();
    return *slot;
}

// Takes the registry as a parameter because it runs while Store's static is still being
// initialised, and calling Store again from there would re-enter that initialisation.
void NameCoreType(Registry& registry, std::type_index type, const TypeInfo* base, const char* name,
                  bool (*isInstance)(const Component&), bool isTransform) {
    TypeInfo& info = RawEntry(registry, type);
    info.name = name;
    info.base = base;
    info.isInstance = isInstance;
    info.isTransform = isTransform;
    registry.byName[info.name] = &info;
    registry.order.push_back(&info);
}

Registry& Store() {
    static Registry registry = [] {
        Registry built;
        NameCoreType(
            built, typeid(Component), nullptr, "Component", [](const Component&) { return true; }, false);
        const TypeInfo* component = built.byType[typeid(Component)].get();
        NameCoreType(
            built, typeid(Behaviour), component, "Behaviour",
            [](const Component& c) { return dynamic_cast<const Behaviour*>(&c) != nullptr; }, false);
        NameCoreType(
            built, typeid(Transform), component, "Transform",
            [](const Component& c) { return dynamic_cast<const Transform*>(&c) != nullptr; }, true);
        // Component and Behaviour keep an empty create, so of the core types only Transform can be
        // made from its description.
        built.byType[typeid(Transform)]->create = [] {
            return std::unique_ptr<Component>(std::make_unique<Transform>());
        };
        return built;
    }();
    return registry;
}

}  // namespace

// The nearest declaration wins: a field of the same name in a base is hidden by the derived one.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* at = this; at != nullptr; at = at->base) {
        for (const FieldInfo& field : at->fields) {
            if (field.name == fieldName) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* at = this; at != nullptr; at = at->base) {
        for (const MethodInfo& method : at->methods) {
            if (method.name == methodName) return &method;
        }
    }
    return nullptr;
}

// The chain is gathered from derived to base and then walked backwards: for Transform it is
// [Transform, Component], so Component's fields come out first. Unlike FindField, it keeps a base
// field whose name a derived type repeats.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* at = this; at != nullptr; at = at->base) chain.push_back(at);
    std::vector<const FieldInfo*> result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& field : (*it)->fields) result.push_back(&field);
    }
    return result;
}

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* at = this; at != nullptr; at = at->base) {
        // Comparing addresses is enough because each type has exactly one entry.
        if (at == &other) return true;
    }
    return false;
}

// Counts the links up to the root: Component is 0, Behaviour and Transform are 1.
int TypeInfo::Depth() const {
    int depth = 0;
    for (const TypeInfo* at = base; at != nullptr; at = at->base) ++depth;
    return depth;
}

TypeInfo& TypeRegistry::Entry(std::type_index type) {
    return RawEntry(Store(), type);
}

// On a clash the entry stays reachable by type, but it gains neither this name nor a place in the
// order list.
bool TypeRegistry::Name(TypeInfo& info, std::string name) {
    Registry& registry = Store();
    auto [it, inserted] = registry.byName.try_emplace(name, &info);
    if (!inserted && it->second != &info) {
        Log::Error("Component type name '{}' is registered twice; the second registration is ignored by name",
                   name);
        return false;
    }
    // An empty name marks an entry not yet listed, so this test has to come before the assignment
    // below; naming an entry again does not list it twice.
    if (info.name.empty()) registry.order.push_back(&info);
    info.name = std::move(name);
    return true;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& registry = Store();
    const auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Registry& registry = Store();
    const auto it = registry.byType.find(type);
    // A blank entry made only as somebody's base counts as not registered.
    return it == registry.byType.end() || it->second->isInstance == nullptr ? nullptr : it->second.get();
}

// Resolves by the dynamic type and remembers the result, null included, until the next RawEntry
// call clears the cache.
const TypeInfo* TypeRegistry::Of(const Component& component) {
    Registry& registry = Store();
    const std::type_index type(typeid(component));
    if (const auto cached = registry.ofCache.find(type); cached != registry.ofCache.end())
        return cached->second;
    const TypeInfo* best = nullptr;
    if (const auto exact = registry.byType.find(type);
        exact != registry.byType.end() && exact->second->isInstance) {
        best = exact->second.get();
    } else {
        // An unregistered subclass: the deepest registered ancestor speaks for it.
        for (const auto& [key, info] : registry.byType) {
            if (info->isInstance == nullptr || !info->isInstance(component)) continue;
            // For an unregistered subclass of Behaviour, both Component (depth 0) and Behaviour
            // (depth 1) match, and Behaviour is kept.
            if (best == nullptr || info->Depth() > best->Depth()) best = info.get();
        }
    }
    registry.ofCache.emplace(type, best);
    return best;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    return Store().order;
}

// A bad field does not stop the rest: the remaining ones are still loaded and the listeners still
// run. Only a value that is not an object returns early, before any listener.
bool TypeRegistry::LoadFields(Component& component, const nlohmann::json& fields, FieldLoadContext& context,
                              std::string_view where) {
    const TypeInfo* type = Of(component);
    if (!fields.is_object()) {
        Log::Warning("{}: the fields of {} are not a JSON object", where, component.GetTypeName());
        return false;
    }
    bool allLoaded = true;
    for (const auto& [name, value] : fields.items()) {
        const FieldInfo* field = type ? type->FindField(name) : nullptr;
        if (field == nullptr) {
            Log::Warning("{}: {} has no field '{}'", where, component.GetTypeName(), name);
            allLoaded = false;
            continue;
        }
        if (!field->load(component, value, context)) {
            Log::Warning("{}: field '{}' of {} wants a {}, got {}", where, name, component.GetTypeName(),
                         FieldKindName(field->kind), value.dump());
            allLoaded = false;
        }
    }
    if (type != nullptr) {
        // Listeners run after all fields are set, in the order they were added, for the
        // component's type or any registered base of it. The loop walks the live vector, so a
        // listener must not add another one.
        for (const auto& [listened, listener] : Store().loadListeners) {
            for (const TypeInfo* at = type; at != nullptr; at = at->base) {
                if (at->type == listened) {
                    listener(component);
                    break;
                }
            }
        }
    }
    return allLoaded;
}

// The description comes from the original, and the copy functions cast both objects to the field's
// class, so the clone must be of that type too.
void TypeRegistry::CopyFields(Component& clone, const Component& original, const CloneContext& context) {
    const TypeInfo* type = Of(original);
    if (type == nullptr) return;
    for (const FieldInfo* field : type->AllFields()) field->copy(clone, original, context);
}

// Holds one listener per type; setting another replaces it and keeps its place in the calling
// order.
void SetFieldLoadListener(std::type_index type, FieldLoadListener listener) {
    auto& listeners = Store().loadListeners;
    for (auto& [listened, current] : listeners) {
        if (listened == type) {
            current = listener;
            return;
        }
    }
    listeners.emplace_back(type, listener);
}

}  // namespace engine

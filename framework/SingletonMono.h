// Base of the managers that are engine components: Instance() finds the one in the
// loaded scenes or makes it on a new object kept across scene loads, all under a
// per-class lock; a second copy destroys its own object when it wakes up.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/TypeName.h"

// T is the derived component class.
template <class T>
class SingletonMono : public engine::Behaviour {
public:
    // The single T, never null on return. A destroyed instance counts as none, so asking
    // again after its object went finds or makes a fresh one.
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(Lock());
        if (T* existing = s_instance.Get()) return existing;

        s_instance = engine::Object::FindObjectOfType<T>();
        if (engine::Object::FindObjectsOfType<T>().size() > 1) {
            engine::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return s_instance.Get();
        }
        if (!s_instance) {
            const std::string typeName = FullTypeName(typeid(T));
            engine::GameObject* singleton = engine::GameObject::Create("(singleton) " + typeName);
            T* component = singleton->AddComponent<T>();
            s_instance = component;
            engine::Object::DontDestroyOnLoad(singleton);
            engine::Log::Info(
                "[Singleton] An instance of {} is needed in the scene, so '{}' was created to "
                "survive scene loads.",
                typeName, singleton->GetName());
        } else {
            engine::Log::Info("[Singleton] Using instance already created: {}", s_instance->GetName());
        }
        return s_instance.Get();
    }

protected:
    SingletonMono() = default;

    // The wake-up step: the first to wake becomes the instance; a later copy destroys its
    // whole object. A derived class with its own Awake calls this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!s_instance) {
            s_instance = self;
        } else if (s_instance.Get() != self) {
            engine::Object::Destroy(GetGameObject());
        }
    }

private:
    // Recursive: making the instance wakes it, and its Awake may ask for Instance() again.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }

    static inline engine::Handle<T> s_instance;
};

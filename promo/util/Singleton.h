// The component-singleton base of the promotion library's scene components: the first
// copy to wake is the instance, a later copy destroys its own object. Not kept across
// scene loads. A derived wake-up calls this one first.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Orbivo {

template <typename T>
class Singleton : public engine::Behaviour {
public:
    static inline engine::Handle<T> Instance;

protected:
    void Awake() override {
        if (Instance && Instance.Get() != this) {
            Destroy(GetGameObject());
            return;
        }
        Instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (Instance.Get() == this) Instance = nullptr;
    }
};

}  // namespace Orbivo

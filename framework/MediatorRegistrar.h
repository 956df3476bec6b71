// Sits beside a marked view component and registers the view's mediator with the login
// facade while it lives; building the facade on its first wake-up is what wires the
// login scene before any start runs. Documents name it "__RegisterMediator".
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/mvc/Mediator.h"

class MediatorRegistrar : public engine::Behaviour {
public:
    bool IsDestroyOnDisable = false;  // scene setting: a disable removes the mediator as a destroy does

    [[nodiscard]] engine::Component* target() const { return m_target.Get(); }
    [[nodiscard]] const std::shared_ptr<engine::Mediator>& mediator() const { return m_mediator; }

    // Registers the mediator of the last marked component on this object; a second call
    // while a target is held does nothing.
    void RegistTarget();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Component* FindScriptWithRegisterAttr() const;
    void Unregister();

    engine::Handle<engine::Component> m_target;
    std::shared_ptr<engine::Mediator> m_mediator;
};

ENGINE_COMPONENT_NAMED(MediatorRegistrar, "__RegisterMediator", engine::Behaviour, IsDestroyOnDisable);

// Mediator registration for the view on the same object.
#include "framework/MediatorRegistrar.h"

#include "engine/core/GameObject.h"
#include "framework/AppFacade.h"
#include "framework/RegisterAttribute.h"

using namespace engine;

void MediatorRegistrar::Awake() {
    RegistTarget();
}

// Does nothing while the target found in Awake is still held; after a disable that unregistered,
// this is what registers the view again.
void MediatorRegistrar::OnEnable() {
    RegistTarget();
}

void MediatorRegistrar::OnDisable() {
    if (IsDestroyOnDisable) Unregister();
}

void MediatorRegistrar::OnDestroy() {
    Unregister();
}

void MediatorRegistrar::RegistTarget() {
    if (m_target) return;
    Component* found = FindScriptWithRegisterAttr();
    // With no marked component this stays null, so the next enable searches again.
    m_target = found;
    m_mediator = RegisterAttribute::Create(found);
    if (!m_mediator) return;
    AppFacade* facade = AppFacade::Instance();
    if (facade == nullptr) return;
    const std::string& name = m_mediator->GetMediatorName();
    // A mediator already registered under this name gives way, so the latest view takes over.
    if (facade->HasMediator(name)) facade->RemoveMediator(name);
    facade->RegisterMediator(m_mediator);
}

Component* MediatorRegistrar::FindScriptWithRegisterAttr() const {
    Component* found = nullptr;
    for (Component* component : GetGameObject()->GetComponents<Component>()) {
        if (RegisterAttribute::IsMarked(*component)) found = component;
    }
    return found;
}

// Clearing m_target lets RegistTarget run again; the empty m_mediator makes a second call, such as
// a destroy after a disable, do nothing.
void MediatorRegistrar::Unregister() {
    if (!m_mediator) return;
    if (AppFacade* facade = AppFacade::Instance()) facade->RemoveMediator(m_mediator->GetMediatorName());
    m_target = nullptr;
    m_mediator.reset();
}

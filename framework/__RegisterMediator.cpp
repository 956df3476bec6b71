// Mediator registration for the view on the same object.
#include "framework/__RegisterMediator.h"

#include "engine/core/GameObject.h"
#include "framework/AppFacade.h"
#include "framework/RegisterAttribute.h"

using namespace engine;

// Awake and OnEnable both register; whichever runs first sets m_target, and the other then returns
// at once.
void __RegisterMediator::Awake() {
    RegistTarget();
}

void __RegisterMediator::OnEnable() {
    RegistTarget();
}

void __RegisterMediator::OnDisable() {
    if (IsDestroyOnDisable) Unregister();
}

void __RegisterMediator::OnDestroy() {
    Unregister();
}

void __RegisterMediator::RegistTarget() {
    // Unregister clears m_target, so enabling again after a disable that unregistered builds a new
    // mediator.
    if (m_target) return;
    Component* found = FindScriptWithRegisterAttr();
    m_target = found;
    m_mediator = RegisterAttribute::Create(found);
    if (!m_mediator) return;
    AppFacade* facade = AppFacade::Instance();
    if (facade == nullptr) return;
    const std::string& name = m_mediator->GetMediatorName();
    // A mediator already held under this name gives way to the new one.
    if (facade->HasMediator(name)) facade->RemoveMediator(name);
    facade->RegisterMediator(m_mediator);
}

Component* __RegisterMediator::FindScriptWithRegisterAttr() const {
    Component* found = nullptr;
    for (Component* component : GetGameObject()->GetComponents<Component>()) {
        // There is no early exit: with several marked components, the last in component order
        // wins.
        if (RegisterAttribute::IsMarked(*component)) found = component;
    }
    return found;
}

void __RegisterMediator::Unregister() {
    // Makes a repeat harmless, as when OnDestroy follows an OnDisable that already unregistered.
    if (!m_mediator) return;
    if (AppFacade* facade = AppFacade::Instance()) facade->RemoveMediator(m_mediator->GetMediatorName());
    m_target = nullptr;
    m_mediator.reset();
}

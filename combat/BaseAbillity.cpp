/*
 * Links an ability to its actor and returns disposed abilities to AbillityFactory.
 */
#include "combat/BaseAbillity.h"

#include "combat/AbillityFactory.h"
#include "combat/BaseAbillityContainer.h"

void BaseAbillity::Set(BaseAbillityContainer* owner) {
    m_owner = owner;
}

BaseAbillityContainer* BaseAbillity::_owner() const {
    return m_owner.Get();
}

void BaseAbillity::DisposeOwned(std::unique_ptr<BaseAbillity> abillity) {
    if (!abillity) return;
    abillity->Dispose();
    // Read before the move below, because the evaluation order of call arguments is not fixed.
    const int32_t kind = abillity->type();
    AbillityFactory::Instance().Recovery(kind, std::move(abillity));
}

// The pool of ability objects by kind (at most 10 idle per kind).
#pragma once

#include <cstdint>
#include <memory>

#include "combat/BaseAbillity.h"
#include "framework/BaseFactory.h"

class AbillityFactory : public BaseFactory<AbillityFactory, BaseAbillity> {
public:
    // A reset and initialised ability of that kind; none for an unknown kind.
    std::unique_ptr<BaseAbillity> GetAbillity(int32_t kind);

protected:
    std::unique_ptr<BaseAbillity> Create(int type) override;
};

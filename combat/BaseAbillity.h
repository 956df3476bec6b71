// A small pooled object that gives an actor a way to act. Abilities live in their actor's
// list and go back to AbillityFactory, under their kind, when they are disposed.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "framework/IDispose.h"

class BaseAbillityContainer;

class BaseAbillity : public IDispose {
public:
    ~BaseAbillity() override = default;

    void Set(BaseAbillityContainer* owner);
    [[nodiscard]] BaseAbillityContainer* _owner() const;
    [[nodiscard]] int32_t type() const { return _type; }

    // Clean-up before the object is handed back; nothing in the base.
    void Dispose() override {}
    virtual void Init() {}
    virtual void Action() {}
    virtual void Reset() {}
    virtual void SetData(const std::any& data) { (void)data; }

    // Dispose, then the object goes back to the factory pool under its kind.
    static void DisposeOwned(std::unique_ptr<BaseAbillity> abillity);

protected:
    int32_t _type = -1;
    bool _isUpdate = false;  // carried; nothing reads it

private:
    engine::Handle<BaseAbillityContainer> m_owner;
};

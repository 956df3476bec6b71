// A pickup: the pooled object a drop becomes on the floor, showing a small look of its
// kind (a purse of gold, a leg of meat, the dropped item). The hero pulls it in; when it
// reaches him it goes back to the pool and its drop is credited, once per spawn.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "model/DropVO.h"

class DropGoods final : public engine::Behaviour {
public:
    static constexpr const char* kGoldLook = "Prefabs/Effect/qiandai";
    static constexpr const char* kBloodLook = "Prefabs/Effect/jitui";
    static constexpr const char* kEffectFolder = "Prefabs/Effect/";
    static constexpr float kEquipScale = 1.1f;

    DropVO DropData;
    bool _isAction = false;           // live on the floor
    bool _isAddToPlayer = false;      // the drop has been credited
    std::string _lastDropPrefabName;  // the look shown now

    virtual void Init() {}
    // Stores the drop, shows its look and makes the pickup live.
    void SetData(const DropVO& data);
    virtual void Action();
    // Flies to the hero's position of this moment and arrives (Terminus) after `duration`
    // seconds. A pickup already on its way keeps its flight.
    void GetDropGoods(float duration);
    // Arrival: back to the pool, then credited; a healing drop shows the hero's heal effect.
    void Terminus();
    // Credits the drop once per spawn.
    void AddDropToPlayer();
    // Back to the pool while live; its flight ends with it.
    virtual void Dispose();
    [[nodiscard]] bool IsAction() const { return _isAction; }
    [[nodiscard]] bool IsFlying() const { return m_flight.IsActive(); }

    // The look's template and its scale factor for a drop.
    struct Look {
        std::string path;
        float scale = 1.0f;
    };
    [[nodiscard]] static Look LookOf(const DropVO& data);

protected:
    void Start() override;

private:
    void ShowLook(const Look& look);
    engine::Tween m_flight;
};

ENGINE_COMPONENT(DropGoods, engine::Behaviour);

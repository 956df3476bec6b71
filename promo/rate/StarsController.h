// The five stars of the rating panel: a tap on star i lights stars 0 to i. The rating is
// the last tapped star's index + 1 (0 before any tap).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIImage.h"

class StarsController : public engine::Behaviour {
public:
    static constexpr std::string_view kGrayStar = "Texture/star_gray";
    static constexpr std::string_view kYellowStar = "Texture/star_yellow";

    // The stars component of the panel woken last.
    static inline engine::ContextField<engine::Handle<StarsController>> Instance;

    std::vector<engine::Handle<engine::UIImage>> _stars;
    std::shared_ptr<engine::Sprite> _grayStar;
    std::shared_ptr<engine::Sprite> _yellowStar;
    int _score = -1;

    [[nodiscard]] int Score() const { return _score + 1; }
    void Click(int clickIndex);
    // Whether star `index` shows yellow.
    [[nodiscard]] bool IsLit(int index) const;

protected:
    void Awake() override;

private:
    void Paint(int index, bool yellow);
};

ENGINE_COMPONENT(StarsController, engine::Behaviour);

// The screen ids. An id's name is both its view template under "Prefabs/UI/" and the key
// the view manager keeps the view under.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/FieldTraits.h"

enum class UITYPE {
    MainView = 0,
    PlayView = 1,
    ResurrectionView = 2,
    TipsUI = 3,
    EndView = 4,
    PauseView = 5,
    StartView = 6,  // placed inside the main menu; never opened by id
    GameView = 7,
    ResultView = 8,
    EquipView = 9,  // placed inside the main menu; only closed by id
    EquipDetailView = 10,
    LoadingView = 11,
    ChooseThemeView = 12,
    NoticeView = 13,
    ChooseSkillUIView = 14,
    ReviveView = 15,
};

template <>
struct engine::EnumNames<UITYPE> {
    static constexpr std::pair<std::string_view, UITYPE> values[] = {
        {"MainView", UITYPE::MainView},
        {"PlayView", UITYPE::PlayView},
        {"ResurrectionView", UITYPE::ResurrectionView},
        {"TipsUI", UITYPE::TipsUI},
        {"EndView", UITYPE::EndView},
        {"PauseView", UITYPE::PauseView},
        {"StartView", UITYPE::StartView},
        {"GameView", UITYPE::GameView},
        {"ResultView", UITYPE::ResultView},
        {"EquipView", UITYPE::EquipView},
        {"EquipDetailView", UITYPE::EquipDetailView},
        {"LoadingView", UITYPE::LoadingView},
        {"ChooseThemeView", UITYPE::ChooseThemeView},
        {"NoticeView", UITYPE::NoticeView},
        {"ChooseSkillUIView", UITYPE::ChooseSkillUIView},
        {"ReviveView", UITYPE::ReviveView},
    };
};

// The id's name ("MainView"); empty for a value outside the list.
[[nodiscard]] constexpr std::string_view ToString(UITYPE type) {
    for (const auto& [name, value] : engine::EnumNames<UITYPE>::values) {
        if (value == type) return name;
    }
    return {};
}

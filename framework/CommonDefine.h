// Switches of an earlier build that no code reads.
#pragma once

#include <string_view>

struct CommonDefine {
    static constexpr bool DefaultBlood = true;
};

struct DefineDesc {
    static constexpr std::string_view NoAds = "";
};

// The version code sent with the feedback parameters.
#pragma once

#include <string_view>

struct CurrentBundleVersion {
    static constexpr std::string_view version = "10005";
};

// Every easing curve at its start, midpoint and end.
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Easing.h"

namespace engine {
namespace {

// Checks easing curves against a table that holds one row for each curve tested. The parameterised
// test runs once per row and evaluates that curve at 0, 0.5 and 1; only the middle value comes
// from the row, as the ends are 0 and 1 for all of them. A new curve is tested only once it has a
// row.
struct EaseRow {
    const char* name;
    Ease ease;
    float atHalf;
};

// Each Out curve mirrors its In curve, so their midpoints add up to 1: InQuad gives 0.5 squared,
// 0.25, and OutQuad 0.75. Back and Elastic leave the range 0 to 1 on purpose.
constexpr EaseRow kRows[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 0.292893f},
    {"OutSine", Ease::OutSine, 0.707107f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InQuart", Ease::InQuart, 0.0625f},
    {"OutQuart", Ease::OutQuart, 0.9375f},
    {"InOutQuart", Ease::InOutQuart, 0.5f},
    {"InQuint", Ease::InQuint, 0.03125f},
    {"OutQuint", Ease::OutQuint, 0.96875f},
    {"InOutQuint", Ease::InOutQuint, 0.5f},
    {"InExpo", Ease::InExpo, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.5f},
    {"InCirc", Ease::InCirc, 0.133975f},
    {"OutCirc", Ease::OutCirc, 0.866025f},
    {"InOutCirc", Ease::InOutCirc, 0.5f},
    {"InBack", Ease::InBack, -0.087698f},
    {"OutBack", Ease::OutBack, 1.087698f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InElastic", Ease::InElastic, -0.015625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.5f},
};

class EasingCurve : public ::testing::TestWithParam<EaseRow> {};

TEST_P(EasingCurve, StartsAtZeroPassesItsMidpointAndEndsAtOne) {
    const EaseRow& row = GetParam();
    EXPECT_NEAR(Easing::Evaluate(row.ease, 0.0f), 0.0f, 1e-5f);
    // The tolerance is absolute because the table is rounded to six decimals.
    EXPECT_NEAR(Easing::Evaluate(row.ease, 0.5f), row.atHalf, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(row.ease, 1.0f), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(AllCurves, EasingCurve, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<EaseRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine

// Hermite curves: values at and between keys, clamping and wrapping outside them,
// stepped segments, and the JSON form templates use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// One check of a curve at one time; the claim is printed when the row fails.
struct CurveRow {
    const char* claim;
    AnimationCurve curve;
    float time;
    float expected;
};

// A key is time, value, incoming slope, outgoing slope. Both slopes inside the segment are 1,
// equal to the line between the keys, so the curve is the identity; the two outer zeros have no
// effect between the keys.
AnimationCurve Tweener() {
    return AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
}

AnimationCurve ThreeKeys() {
    // Rises from 0 to 1 by t = 2 leaving with slope 2, then falls flat to -1 at t = 3.
    return AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 0.0f, 0.0f}});
}

TEST(AnimationCurveEvaluate, KnownHermiteValues) {
    // The first segment of ThreeKeys is 2 long, which shows whether slopes are scaled by the span:
    // without that, the value at t = 1 would be 0.125 * 2 + 0.5 = 0.75 and not 1.
    const CurveRow rows[] = {
        {"at the first key", ThreeKeys(), 0.0f, 0.0f},
        {"at a middle key", ThreeKeys(), 2.0f, 1.0f},
        {"at the last key", ThreeKeys(), 3.0f, -1.0f},
        // s = 0.5, span 2: h10 * span * 2 + h01 * 1 = 0.125 * 4 + 0.5
        {"between with a steep start", ThreeKeys(), 1.0f, 1.0f},
        // flat tangents: h00 * 1 + h01 * -1 at s = 0.25 = 0.84375 - 0.15625
        {"between two flat keys", ThreeKeys(), 2.25f, 0.6875f},
        {"the tweener default is the identity at a quarter", Tweener(), 0.25f, 0.25f},
        {"the tweener default is the identity at the middle", Tweener(), 0.5f, 0.5f},
        {"ease in-out at a quarter", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"linear between its ends", AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f), 2.5f, 17.5f},
        {"clamped before the first key", ThreeKeys(), -5.0f, 0.0f},
        {"clamped after the last key", ThreeKeys(), 10.0f, -1.0f},
        {"a single key is constant", AnimationCurve({Keyframe{.time = 1.0f, .value = 4.0f}}), -3.0f, 4.0f},
        {"no key reads 0", AnimationCurve(), 1.0f, 0.0f},
    };
    for (const CurveRow& row : rows) {
        SCOPED_TRACE(row.claim);
        EXPECT_NEAR(row.curve.Evaluate(row.time), row.expected, 1e-5f);
    }
}

TEST(AnimationCurveEvaluate, WrapModesRepeatTheKeysOutsideThem) {
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    curve.postWrapMode = WrapMode::Loop;
    curve.preWrapMode = WrapMode::PingPong;
    // The keys span 2, so 2.5 loops to 0.5 and reads 0.25, and 5.0 loops twice to 1.0 and reads
    // 0.5.
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(5.0f), 0.5f, 1e-6f);
    // Before the first key -0.5 mirrors to 0.5. -3.0 mirrors to 3.0, which is 1 past the last key
    // and folds back to 1.0.
    EXPECT_NEAR(curve.Evaluate(-0.5f), 0.25f, 1e-6f) << "ping-pong mirrors at the first key";
    EXPECT_NEAR(curve.Evaluate(-3.0f), 0.5f, 1e-6f) << "and back again past the last";
}

TEST(AnimationCurveEvaluate, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    // Infinity put into the Hermite formula would not give a usable number, so such a segment
    // needs its own path; the checks are therefore exact.
    const float step = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({{0.0f, 1.0f, 0.0f, step}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveKeys, AddKeyKeepsTimeOrderAndReplacesSameTime) {
    AnimationCurve curve;
    curve.AddKey(2.0f, 20.0f);
    curve.AddKey(0.0f, 0.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    // AddKey returns the key's place in time order. A key at a time already taken overwrites the
    // old one, so the place is again 1 and the length stays 3.
    EXPECT_EQ(curve.AddKey(1.0f, 11.0f), 1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[1].value, 11.0f);
    // There is no key 7, and the call changes nothing; removing key 0 afterwards leaves the key at
    // time 1 in front.
    curve.RemoveKey(7);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Keys().front().time, 1.0f);
}

TEST(AnimationCurveJson, ReadsKeysAsListsOrObjectsWithWrapModes) {
    // Both ways of writing a key are mixed in one list, and the second leaves out its outgoing
    // slope. The inner slopes are both 1, so the middle reads 0.5.
    const auto curve = AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys": [[0, 0, 0, 1], {"time": 1, "value": 1, "inTangent": 1}],
                                  "postWrapMode": "pingPong"})"),
        "test");
    ASSERT_TRUE(curve.has_value());
    EXPECT_NEAR(curve->Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(curve->postWrapMode, WrapMode::PingPong);
    EXPECT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse("[[0, 1], [2, 3]]"), "bare list").has_value());
}

TEST(AnimationCurveJson, BadCurvesAreRefusedWithTheirPlace) {
    // In order: keys that are no list, a key without a value, a value that is text, an unknown
    // wrap mode, and an object without "keys".
    const char* documents[] = {
        R"({"keys": 3})",
        R"({"keys": [[0]]})",
        R"({"keys": [[0, "one"]]})",
        R"({"keys": [[0, 1]], "preWrapMode": "bounce"})",
        R"({"frames": []})",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        // A new capture for each document, so a warning from an earlier one cannot satisfy the
        // check.
        LogCapture capture;
        EXPECT_FALSE(
            AnimationCurve::FromJson(nlohmann::json::parse(document), "Prefabs/UI/Popup").has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Prefabs/UI/Popup"));
    }
}

}  // namespace
}  // namespace engine

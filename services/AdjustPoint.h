// The tokens of the outside attribution service's events, in declaration order. Only
// the eight reward tokens are sent; skill_3_90 shares its token with skill_1_90.
#pragma once

#include <array>
#include <string_view>

// Holds fixed event tokens as named constants and lists them again, in the same order, in one
// array. There is no state here, only compile-time values. A new token takes three edits: its
// constant, its entry in All and the array size. A size that is too small fails to compile, while
// one that is too large silently leaves empty views at the end. All has to stay below the
// constants, since its initializer can use only members already declared.
class AdjustPoint {
public:
    // Each token is a view of a string literal, so it lives as long as the program and copying it
    // copies no text. This first group fills indices 0 to 4 of All; moving a constant without
    // moving its entry breaks the match between the two orders.
    static constexpr std::string_view start = "w3kq7m";
    static constexpr std::string_view start5min = "t8zre2";
    static constexpr std::string_view start10min = "yq5mv1";
    static constexpr std::string_view start20min = "h2wxk8";
    static constexpr std::string_view start30min = "m7tj3c";
    // Indices 5 to 10 of All. The numbers in the names rise in uneven steps, so an index can't be
    // computed from them: enterLvl20 is the fourth of the group, at index 8.
    static constexpr std::string_view enterLvl1 = "e4vbs0";
    static constexpr std::string_view enterLvl5 = "u9kdq6";
    static constexpr std::string_view enterLvl10 = "z1cwy3";
    static constexpr std::string_view enterLvl20 = "r6nhv8";
    static constexpr std::string_view enterLvl30 = "a2xqm5";
    static constexpr std::string_view enterLvl50 = "s7fyz4";
    // First of four groups of eight, whose names end in the same row of numbers. They fill indices
    // 11 to 42 of All, so group g and place p, both counted from zero, stand at 11 + 8g + p. For
    // skill_2_70, g is 1 and p is 3, which gives 22.
    static constexpr std::string_view skill_1_10 = "o3vtk9";
    static constexpr std::string_view skill_1_30 = "g8qzw1";
    static constexpr std::string_view skill_1_50 = "b5mky7";
    static constexpr std::string_view skill_1_70 = "x4tcq2";
    // Index 15 of All. The same text comes again at index 31, so the 51 entries hold 50 different
    // tokens: a search by text from the front stops here, and a map keyed by token has one entry
    // for both names.
    static constexpr std::string_view skill_1_90 = "n9zwe5";
    static constexpr std::string_view skill_1_120 = "f6qkt3";
    static constexpr std::string_view skill_1_150 = "c1zmw8";
    static constexpr std::string_view skill_1_200 = "v7rxs2";
    static constexpr std::string_view skill_2_10 = "l4ybq9";
    static constexpr std::string_view skill_2_30 = "k2wzc6";
    static constexpr std::string_view skill_2_50 = "q5nvx3";
    static constexpr std::string_view skill_2_70 = "t1mzk7";
    static constexpr std::string_view skill_2_90 = "y8cwq4";
    static constexpr std::string_view skill_2_120 = "w6ptz1";
    static constexpr std::string_view skill_2_150 = "h9kyv2";
    static constexpr std::string_view skill_2_200 = "m3zcs8";
    static constexpr std::string_view skill_3_10 = "e7wqk5";
    static constexpr std::string_view skill_3_30 = "u2myt4";
    static constexpr std::string_view skill_3_50 = "z8qcv6";
    static constexpr std::string_view skill_3_70 = "r1wkm3";
    // Whatever receives this token can't tell it from skill_1_90; only the constant's name keeps
    // them apart.
    static constexpr std::string_view skill_3_90 = "n9zwe5";
    static constexpr std::string_view skill_3_120 = "a7zyq9";
    static constexpr std::string_view skill_3_150 = "s4cmk2";
    static constexpr std::string_view skill_3_200 = "o9tqz7";
    // Indices 35 to 42 of All. A ninth token in one of the skill groups would break the index rule
    // for the groups after it and shift the reward tokens, which start at 43.
    static constexpr std::string_view skill_4_10 = "g2vwm6";
    static constexpr std::string_view skill_4_30 = "b8kqy3";
    static constexpr std::string_view skill_4_50 = "x1mcw5";
    static constexpr std::string_view skill_4_70 = "n6zkt8";
    static constexpr std::string_view skill_4_90 = "f3wvq2";
    static constexpr std::string_view skill_4_120 = "c7myz4";
    static constexpr std::string_view skill_4_150 = "v2qkw9";
    static constexpr std::string_view skill_4_200 = "l8zcm1";
    // Reward tokens come in pairs, rewardRequst first and rewardFinish second. Pair n, counted
    // from zero, stands at 43 + 2n and the index after it; the resurrection pair has n 2, so 47
    // and 48.
    static constexpr std::string_view rewardRequst = "k5ytq7";
    static constexpr std::string_view rewardFinish = "q9wvz3";
    // The texts of a pair have nothing in common to match them by, so a caller has to pick both by
    // the same name ending.
    static constexpr std::string_view rewardRequst_result = "t4ckm6";
    static constexpr std::string_view rewardFinish_result = "y2zqw8";
    static constexpr std::string_view rewardRequst_resurrection = "w7kvt5";
    static constexpr std::string_view rewardFinish_resurrection = "h1qzy4";
    // The last pair, at 49 and 50. Tokens added after it leave the earlier indices of All
    // unchanged.
    static constexpr std::string_view rewardRequst_offline = "m8wck2";
    static constexpr std::string_view rewardFinish_offline = "e3zty9";

    // Every token in declaration order.
    static constexpr std::array<std::string_view, 51> All = {start,
                                                             start5min,
                                                             start10min,
                                                             start20min,
                                                             start30min,
                                                             enterLvl1,
                                                             enterLvl5,
                                                             enterLvl10,
                                                             enterLvl20,
                                                             enterLvl30,
                                                             enterLvl50,
                                                             skill_1_10,
                                                             skill_1_30,
                                                             skill_1_50,
                                                             skill_1_70,
                                                             skill_1_90,
                                                             skill_1_120,
                                                             skill_1_150,
                                                             skill_1_200,
                                                             skill_2_10,
                                                             skill_2_30,
                                                             skill_2_50,
                                                             skill_2_70,
                                                             skill_2_90,
                                                             skill_2_120,
                                                             skill_2_150,
                                                             skill_2_200,
                                                             skill_3_10,
                                                             skill_3_30,
                                                             skill_3_50,
                                                             skill_3_70,
                                                             skill_3_90,
                                                             skill_3_120,
                                                             skill_3_150,
                                                             skill_3_200,
                                                             skill_4_10,
                                                             skill_4_30,
                                                             skill_4_50,
                                                             skill_4_70,
                                                             skill_4_90,
                                                             skill_4_120,
                                                             skill_4_150,
                                                             skill_4_200,
                                                             rewardRequst,
                                                             rewardFinish,
                                                             rewardRequst_result,
                                                             rewardFinish_result,
                                                             rewardRequst_resurrection,
                                                             rewardFinish_resurrection,
                                                             rewardRequst_offline,
                                                             rewardFinish_offline};
};

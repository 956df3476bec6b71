// The per-run numbers (level progress, run count, score) and the quit time written when
// the application pauses or quits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/SingletonSelf.h"
#include "game/CurrencyType.h"

class GameManager : public SingletonSelf<GameManager> {
public:
    static constexpr std::string_view kMaxScoreKey = "MaxScore";
    static constexpr std::string_view kFailTimesKey = "FailTimes";

    int curLevel = 0;           // the stone game's level at run start
    int nextLevel = 0;          // curLevel + 1
    float levelProcess = 0.0f;  // 1 once the level's monsters and boss are cleared
    int GameTimes = 0;          // runs started in this process

    // Per-run reset: score 0, levels from the stone game's store, progress 0.
    void Init();
    // Rewrites "FailTimes" with its own value.
    void EndGame();
    [[nodiscard]] int GetFailTimes() const;

    [[nodiscard]] double Score() const { return _score; }
    void SetScore(double score) { _score = score; }
    [[nodiscard]] double MaxScore() const;
    void SetMaxScore(double score);
    // Stores the score as "MaxScore" when it is larger.
    void CheckMaxScore();
    void DoConsume(CurrencyType type, double num, bool isAdd);

    // Stores the local clock's ticks (100 ns units since the year 1) under "key_OfflineTime".
    void SetQuitGame();
    // The stored quit time, or the current ticks when none is stored.
    [[nodiscard]] std::string GetQuitGameTime() const;
    [[nodiscard]] bool IsPassLevel() const { return levelProcess >= 1.0f; }

    // The local clock's ticks now.
    [[nodiscard]] static int64_t NowTicks();

private:
    double _score = 0.0;
};

// A level row's type and chunk cells as the floor reads them, and the chunk shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/LevelData.h"
#include "game/LevelTableCheck.h"

namespace {

// Checks how the text cells of a level row become a type, a boss level id and chunk ids, how the
// shuffle reorders the ordinary chunks, and which problems the table check reports. The helper
// builds a row from two cells, and the LevelData constructor does the reading, so tests only
// compare the resulting fields. The table check takes the raw row instead, along with a function
// that says whether a template exists.
LevelData Level(const std::string& type, const std::string& chunks) {
    LocalModels::Bean::Z_Map_mapData row;
    row.ID = 12;
    row.ThemeId = 2;
    row.LevelNum = 3;
    row.BossId = 1003;
    row.LevelType = type;
    row.LevelPrefabId = chunks;
    return LevelData(row);
}

struct TypeCase {
    const char* cell;
    LevelType type;
    int bossLevelId;
};

// The part before the semicolon picks the type and the part after it the boss level id. "2;7"
// gives a boss level with id 7, while "2;x" stays a boss level with id 0.
TEST(LevelRow, TheLevelTypeCellReadsAsOrdinaryUnlessItIsAWholeOtherNumber) {
    const TypeCase cases[] = {
        {"1", LevelType::OrdinaryLevel, 0},    {"2", LevelType::BossLevel, 0},
        {"2;7", LevelType::BossLevel, 7},      {"1.5", LevelType::OrdinaryLevel, 0},
        {"boss", LevelType::OrdinaryLevel, 0}, {"", LevelType::OrdinaryLevel, 0},
        {"2;x", LevelType::BossLevel, 0},
    };
    for (const TypeCase& c : cases) {
        const LevelData level = Level(c.cell, "201,202,205");
        EXPECT_EQ(level._levelType, c.type) << c.cell;
        EXPECT_EQ(level._bossLevelId, c.bossLevelId) << c.cell;
    }
}

struct ChunkCase {
    const char* cell;
    std::vector<int> ordinary;
    int end;
};

// Spaces around a part are ignored and the last id is the end chunk, so "205" alone gives an empty
// list and end 205. An empty cell leaves the end at 0.
TEST(LevelRow, TheChunkCellSplitsIntoOrdinaryChunksAndTheEndChunk) {
    const ChunkCase cases[] = {
        {"201,202,203,204,205", {201, 202, 203, 204}, 205},
        {" 201 , 202 ,205", {201, 202}, 205},
        {"201,2.5,205", {201}, 205},  // a part that is not a whole number is left out
        {"205", {}, 205},
        {"", {}, 0},
    };
    for (const ChunkCase& c : cases) {
        const LevelData level = Level("1", c.cell);
        EXPECT_EQ(level._levelPrefabIdList, c.ordinary) << c.cell;
        EXPECT_EQ(level._endPrefabId, c.end) << c.cell;
    }
}

TEST(LevelRow, TwoChunksAlwaysTradePlacesAndOneStays) {
    LevelData two = Level("1", "201,202,205");
    for (int i = 0; i < 20; ++i) {
        // A copy, because the shuffle reorders the level's own list in place.
        const std::vector<int> before = two._levelPrefabIdList;
        two.PrefabListRandom();
        EXPECT_EQ(two._levelPrefabIdList, (std::vector<int>{before[1], before[0]}));
    }
    LevelData one = Level("1", "203,205");
    one.PrefabListRandom();
    EXPECT_EQ(one._levelPrefabIdList, std::vector<int>{203});
    LevelData none = Level("1", "205");
    none.PrefabListRandom();
    EXPECT_TRUE(none._levelPrefabIdList.empty());
}

TEST(LevelRow, AShuffleKeepsTheSameChunks) {
    LevelData level = Level("1", "201,202,203,204,205");
    for (int i = 0; i < 20; ++i) {
        level.PrefabListRandom();
        // Sorts a copy, so the level keeps its shuffled order for the next round.
        std::vector<int> sorted = level._levelPrefabIdList;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{201, 202, 203, 204}));
    }
}

}  // namespace

namespace {

struct RefusalCase {
    const char* type;
    const char* chunks;
    std::vector<std::string> problems;  // a part of each expected line
};

// One cell can earn several lines: an empty chunk cell is reported both for its unreadable part
// and for having no ordinary chunk. The end chunk's template is checked too, as 299 shows.
TEST(LevelTableRefusal, CellsThatAreNotWholeNumbersAndListsWithoutAnOrdinaryChunk) {
    const RefusalCase cases[] = {
        {"1", "201,202,205", {}},
        {"2;7", "201,205", {}},
        {"1.0", "201,205", {"LevelType \"1.0\" holds \"1.0\""}},
        {"2;b", "201,205", {"holds \"b\""}},
        {"1", "201,x,205", {"LevelPrefabId \"201,x,205\" holds \"x\""}},
        {"1", "205", {"names no ordinary chunk"}},
        {"1", "", {"holds \"\"", "names no ordinary chunk"}},
        {"1", "201,299", {"chunk 299 has no template Prefabs/Map/Theme2/Level299"}},
    };
    // Stands in for the template lookup: each path exists except those with Level299, so the cases
    // need no content files.
    const auto exists = [](const std::string& path) { return path.find("Level299") == std::string::npos; };
    for (const RefusalCase& c : cases) {
        LocalModels::Bean::Z_Map_mapData row;
        row.ID = 14;
        row.ThemeId = 2;
        row.LevelType = c.type;
        row.LevelPrefabId = c.chunks;
        const std::vector<std::string> found = LevelTableCheck::Problems(row, exists);
        // Must stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(found.size(), c.problems.size()) << c.type << " / " << c.chunks;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_NE(found[i].find(c.problems[i]), std::string::npos) << found[i];
            EXPECT_NE(found[i].find("level row 14"), std::string::npos) << found[i];
        }
    }
}

}  // namespace
